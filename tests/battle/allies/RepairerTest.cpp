#include "../CarFixture.h"

#include "battle/allies/crew/MovingToCarState.h"
#include "battle/allies/crew/RepairerControl.h"
#include "battle/characters/CharacterAnim.h"
#include "battle/states/CarStartState.h"

#include "framework/content/ILiveContent.h"

#include <algorithm>

using namespace cartest;

namespace {

std::vector<RepairerControl*> Crew() {
    std::vector<RepairerControl*> crew;
    for (const auto& live : Talven::GameCore::ILiveContent::all)
        if (auto* r = dynamic_cast<RepairerControl*>(live.get()))
            crew.push_back(r);
    return crew;
}

class RepairerTest : public CarTest {
protected:
    // The car of the home face, its station built to `station`.
    TrainManager& HomeCar(int station) {
        GlobalData::gameMode = GameMode::Home;
        User::Instance().Item(ItemID::levelHomeStation) = station;
        TrainManager& t = Car();
        t.ChangeState<CarStartState>();
        return t;
    }
};

struct Look {
    AnimID clip;
    float speed;
    float scaleX;
    bool sparks;
};

Look LookOf(RepairerControl& r) {
    return {r.anim->GetAnimID(), r.anim->TimeScale(), r.transform().localScale().x,
            r.effectFix->activeSelf()};
}

void ExpectLook(RepairerControl& r, Look want) {
    const Look got = LookOf(r);
    EXPECT_EQ(got.clip, want.clip);
    EXPECT_FLOAT_EQ(got.speed, want.speed);
    EXPECT_FLOAT_EQ(got.scaleX, want.scaleX);
    EXPECT_EQ(got.sparks, want.sparks);
}

} // namespace

// On the home face with a station, the crew of three stands at work at the car: each at its own
// spot, with its clip and sparks. Without a station there is no crew.
TEST_F(RepairerTest, TheHomeCarStartsWithItsCrewAtWork) {
    TrainManager& t = HomeCar(1);
    const auto crew = Crew();
    ASSERT_EQ(crew.size(), 3u);
    EXPECT_TRUE(t.isSpawnRepairer);
    for (size_t k = 0; k < crew.size(); ++k) {
        EXPECT_EQ(crew[k]->repairerName, static_cast<NameRepairer>(k));
        EXPECT_EQ(crew[k]->repairerState, RepairerState::Fixing);
        EXPECT_EQ(crew[k]->posFix.get(), t.posFix[k].get());
        EXPECT_EQ(crew[k]->transform().position(), t.posFix[k]->position());
        ExpectLook(*crew[k], {AnimID::fixing, 1.f, 0.6f, true});
    }
    GameEvent::OnUpgradeGara.Invoke();
    EXPECT_EQ(Crew().size(), 3u) << "a crew that exists is not sent again";
}

TEST_F(RepairerTest, NoStationNoCrew) {
    HomeCar(0);
    GameEvent::OnUpgradeGara.Invoke();
    EXPECT_TRUE(Crew().empty());
}

// When the station is built the crew walks in from its spawn spots, running, and takes up work at
// its spot 5 s later. A battle started on the way calls the member off for good: the walk's end
// does not send it back to work.
TEST_F(RepairerTest, ABuiltStationSendsTheCrewToWork) {
    TrainManager& t = HomeCar(0);
    User::Instance().Item(ItemID::levelHomeStation) = 1;
    GameEvent::OnUpgradeGara.Invoke();
    auto crew = Crew();
    ASSERT_EQ(crew.size(), 3u);
    for (size_t k = 0; k < crew.size(); ++k) {
        EXPECT_EQ(crew[k]->transform().position(), t.posSpawnRepairer[k]->position());
        EXPECT_EQ(crew[k]->repairerState, RepairerState::MovingTofix);
        ExpectLook(*crew[k], {AnimID::run, 1.f, 0.6f, false});
    }
    driver.RunSeconds(5.1);
    for (size_t k = 0; k < crew.size(); ++k) {
        EXPECT_EQ(crew[k]->repairerState, RepairerState::Fixing);
        EXPECT_NEAR(engine::Vector3::Distance(crew[k]->transform().position(), t.posFix[k]->position()), 0.f,
                    1e-4f);
    }

    for (RepairerControl* r : crew)
        r->ChangeState<MovingToCarState>();
    driver.RunSeconds(2.0);
    GameEvent::OnMoveToPlay.Invoke();
    driver.RunSeconds(4.0);
    for (RepairerControl* r : crew)
        EXPECT_NE(r->repairerState, RepairerState::Fixing);
}

// A battle started from the home face: each member gets off running at double speed, turned the
// other way, and one 3 units from its waving spot is there in about 0.3 s, waving.
TEST_F(RepairerTest, OffTheCarAndWaving) {
    HomeCar(1);
    RepairerControl& r = *Crew().front();
    r.transform().SetPosition(r.posWaving + engine::Vector3(3.f, 0.f, 0.f));
    GameEvent::OnMoveToPlay.Invoke();
    EXPECT_EQ(r.repairerState, RepairerState::GetOff);
    ExpectLook(r, {AnimID::run, 2.f, -0.6f, false});
    int frames = 0;
    while (r.repairerState == RepairerState::GetOff && frames < 60) {
        driver.StepFrames(1);
        ++frames;
    }
    EXPECT_EQ(r.repairerState, RepairerState::Waving);
    // 10 units a second, waving once closer than 0.5: 2.5 units walked.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 18);
    EXPECT_LT(engine::Vector3::Distance(r.transform().position(), r.posWaving), 0.5f);
    ExpectLook(r, {AnimID::waving, 1.f, 0.6f, false});
}
