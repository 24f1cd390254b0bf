/*
 * Checks how the manager builds, stacks, reuses and hides popups, and what it reports while doing
 * so. A popup is built on its first open, kept as a child of the manager and shown again later, so
 * many tests hold on to a pointer across closes and even scene loads. Opening moves a popup to the
 * top, and the back key acts on that top one. Waits are counted in fixed frames of real time,
 * because a pausing popup stops scaled time.
 */
#include "PopupFixture.h"

#include "framework/GameEvent.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

using Vardo::Core::Popup;

namespace {

// The popup must have been built already, as the lookup result is used without a null check.
int SiblingIndex(PopupID id) {
    return PopupManager::Instance()->GetPopup(id)->transform().GetSiblingIndex();
}

} // namespace

TEST_F(PopupTest, OpenBuildsThePopupUnderTheManagerOnceAndReusesIt) {
    EXPECT_EQ(Manager().GetPopup(kPlain), nullptr);
    Open(kPlain);
    Popup* popup = Manager().GetPopup(kPlain);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupID, kPlain);
    EXPECT_EQ(&popup->transform().parent()->gameObject(), &Manager().gameObject());
    Close(kPlain);
    Open(kPlain);
    EXPECT_EQ(Manager().GetPopup(kPlain), popup);
    // One child after two opens shows that closing hid the popup and the second open built no
    // other.
    EXPECT_EQ(Manager().transform().childCount(), 1);
}

TEST_F(PopupTest, OpeningThePopupOnTopIsIgnored) {
    int fills = 0, changes = 0;
    GameEvent::OnPopupChanged.AddListener([&](int) { ++changes; });
    auto count = [&](Popup&) {
        ++fills;
    };
    // The callback counts how often the popup is filled. The second call finds the popup already
    // on top, so it neither fills it again nor raises the change event.
    Manager().OpenPopup<Popup>(kPlain, count);
    Manager().OpenPopup<Popup>(kPlain, count);
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(PopupTest, ReopeningALowerPopupBringsItToTheTop) {
    Open(kPlain);
    Open(kPausing);
    ASSERT_EQ(Manager().showingPopup(), kPausing);
    Open(kPlain);
    EXPECT_EQ(Manager().showingPopup(), kPlain);
    EXPECT_GT(SiblingIndex(kPlain), SiblingIndex(kPausing));
    // Each popup is listed once however often it opens, and the count raised is of open popups.
    std::vector<int> counts;
    GameEvent::OnPopupChanged.AddListener([&](int n) { counts.push_back(n); });
    // Each open here targets the lower of the two popups, so none is ignored. A list that grew
    // with each open would hold far more than two entries after these 100 calls.
    for (int i = 0; i < 50; ++i) {
        Open(kPausing);
        Open(kPlain);
    }
    EXPECT_EQ(Manager().popups.size(), 2u);
    EXPECT_EQ(Manager().GetOpeningPopups().size(), 2u);
    EXPECT_EQ(counts.back(), 2);
    Close(kPlain);
    EXPECT_EQ(counts.back(), 1);
    EXPECT_EQ(Manager().showingPopup(), kPausing);
}

TEST_F(PopupTest, BackKeyClosesTheTopPopupOnly) {
    Open(kPausing);
    Open(kPlain);
    Back();
    EXPECT_FALSE(IsOpen(kPlain));
    EXPECT_TRUE(IsOpen(kPausing));
    // Time was already running, because the plain popup resumed it when it opened over the pausing
    // one. The close must not bring the pause back.
    EXPECT_EQ(engine::Time::timeScale, 1.f) << "closing a popup over another leaves the time scale";
    Back();
    EXPECT_FALSE(Manager().hasPopup());
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    Back(); // nothing open: nothing happens
    EXPECT_FALSE(Manager().hasPopup());
}

TEST_F(PopupTest, BackKeySparesTheWinPopupAndAClosingPopup) {
    struct Case {
        const char* name;
        PopupID top;
        bool closeFirst;
    };
    for (const Case& c : {Case{"win popup", kWin, false}, Case{"closing popup", kAnimated, true}}) {
        SCOPED_TRACE(c.name);
        Open(kPlain);
        Open(c.top);
        Frame();
        if (c.closeFirst)
            Manager().GetPopup(c.top)->Close();
        auto& lower = *Manager().GetPopup(kPlain)->GetComponent<RecordingPopup>();
        // Opening has already logged an entry, so the log is emptied to leave only what the back
        // key causes.
        lower.log.clear();
        Back();
        EXPECT_TRUE(IsOpen(kPlain));
        EXPECT_TRUE(lower.log.empty());
        // Clears both popups without waiting for a close animation, so the next case starts with
        // nothing open.
        Manager().DisableAllPopup();
    }
}

TEST_F(PopupTest, OnShowDoneWaitsForTheOpenClipInRealTime) {
    Open(kPlain);
    auto& plain = *Manager().GetPopup(kPlain)->GetComponent<RecordingPopup>();
    // Without an animator the show is done within the open call, hence in the current frame.
    EXPECT_EQ(plain.showDoneFrame, engine::Time::frameCount);

    std::vector<PopupID> done;
    // Set after the plain popup has opened, so the list receives only the animated one.
    PopupManager::OnShowDone = [&](PopupID id, Popup*) {
        done.push_back(id);
    };
    Open(kAnimated);
    auto& animated = *Manager().GetPopup(kAnimated)->GetComponent<RecordingPopup>();
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_EQ(animated.showDoneFrame, -1);
    // The wait is split so that the clip ends between the two checks: not yet after 12 frames,
    // done after 18. Scaled time stands still throughout, so only real time can bring it about.
    RealSeconds(0.2);
    EXPECT_EQ(animated.showDoneFrame, -1);
    RealSeconds(0.1);
    EXPECT_NE(animated.showDoneFrame, -1);
    EXPECT_EQ(done, std::vector<PopupID>{kAnimated});
    // The callback is static and refers to a local vector, so it must be dropped before the test
    // returns.
    PopupManager::OnShowDone = nullptr;
}

TEST_F(PopupTest, ADelayShowsTheLoadingPopupMeanwhile) {
    // The popup exists as soon as the call returns, but it is not shown until one second has
    // passed. The checks fall on either side of that, at 0.9 and 1.1 seconds.
    Manager().OpenPopup<Popup>(kPlain, {}, 1.f);
    auto& popup = *Manager().GetPopup(kPlain)->GetComponent<RecordingPopup>();
    EXPECT_TRUE(IsOpen(PopupID::PopupLoading));
    RealSeconds(0.9);
    EXPECT_TRUE(popup.log.empty()) << "shown only once the delay has passed";
    RealSeconds(0.2);
    EXPECT_EQ(popup.log, std::vector<std::string>{"OnShowDone"});
    EXPECT_TRUE(IsOpen(kPlain));
    EXPECT_FALSE(IsOpen(PopupID::PopupLoading));
    EXPECT_EQ(Manager().showingPopup(), kPlain);
}

TEST_F(PopupTest, AnIdWithoutTemplateOpensNothing) {
    // The error is expected, so it is kept out of the test output; the check below still finds it
    // in the log.
    engine::Debug::SetEcho(false);
    Open(PopupID::PopupLuckySpin);
    EXPECT_EQ(Manager().GetPopup(PopupID::PopupLuckySpin), nullptr);
    EXPECT_TRUE(engine::Debug::Contains("No popup template is registered for PopupLuckySpin",
                                        engine::LogType::Error));
    // Closing an id that was never built must leave the manager's state as it was.
    Close(PopupID::PopupLuckySpin);
    EXPECT_FALSE(Manager().hasPopup());
    EXPECT_EQ(Manager().showingPopup(), PopupID::None);
}

TEST_F(PopupTest, SceneTeardownHidesEveryPopupWithoutItsCloseSequence) {
    Open(kPlain);
    Open(kPausing);
    PopupManager* manager = &Manager();
    int closeHooks = 0, changes = 0;
    for (PopupID id : {kPlain, kPausing})
        Manager().GetPopup(id)->onClose.AddListener([&] { ++closeHooks; });
    // The listeners are added after both opens, so anything they count comes from the scene load.
    GameEvent::OnPopupChanged.AddListener([&](int) { ++changes; });

    LoadGameScene();

    EXPECT_EQ(PopupManager::Instance(), manager) << "the popup layer outlives the scene";
    EXPECT_FALSE(Manager().hasPopup());
    EXPECT_EQ(closeHooks, 0);
    EXPECT_EQ(changes, 0);
    // The pausing popup was on top and had stopped time, so the teardown has to resume it.
    EXPECT_EQ(engine::Time::timeScale, 1.f);
}

TEST_F(PopupTest, APopupReopenedAfterASceneReloadStartsClean) {
    Open(kAnimated);
    auto* popup = Manager().GetPopup(kAnimated);
    int opens = 0;
    popup->onOpen.AddListener([&] { ++opens; });
    Frame();
    popup->Close(); // the reload cuts its close animation short
    LoadGameScene();
    ASSERT_FALSE(popup->gameObject().activeSelf());
    // The closing flag outlives the cut-off animation, and only the next open clears it. Were it
    // to stay set, later closes would be ignored.
    EXPECT_TRUE(popup->isClosing());

    Open(kAnimated);
    EXPECT_EQ(Manager().GetPopup(kAnimated), popup);
    EXPECT_FALSE(popup->isClosing());
    EXPECT_EQ(opens, 0) << "handlers added in the old scene are gone";
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    // Longer than the half second a close takes, so a hide left over from the old scene would have
    // struck by now.
    RealSeconds(1.0);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    Back();
    RealSeconds(0.6);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.f);
}

TEST_F(PopupTest, CameraSetUpPlacesTheLayerAndHidesThePopups) {
    struct Case {
        float aspect;
        float match;
    };
    // The match value switches at an aspect of 2.1, which itself counts as wide: 2.1 and 2.4 give
    // 1, while 2.09 and 16:9, about 1.78, give 0.
    for (Case c : {Case{2.1f, 1.f}, Case{2.09f, 0.f}, Case{16.f / 9.f, 0.f}, Case{2.4f, 1.f}}) {
        SCOPED_TRACE(c.aspect);
        // Setting up the camera hides the popup, so each round has to open it again.
        Open(kPlain);
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetAspect(c.aspect);
        Manager().OnSetupCamera(camera);
        EXPECT_EQ(Manager().canvas->worldCamera(), camera);
        EXPECT_EQ(Manager().canvas->planeDistance(), 0.5f);
        EXPECT_EQ(Manager().canvas->sortingLayerName(), "UI");
        EXPECT_EQ(Manager().canvas->sortingOrder(), 20);
        EXPECT_EQ(Manager().canvasScaler->matchWidthOrHeight(), c.match);
        EXPECT_FALSE(IsOpen(kPlain));
    }
}

TEST_F(PopupTest, PreloadBuildsTheListedPopupsHidden) {
    engine::GameObject* go = engine::GameObject::Create("Layer");
    auto* manager = go->AddComponent<PopupManager>();
    // The list must be filled before the first frame, because that is when the manager builds from
    // it. The popups keep the order of the list.
    manager->preInstantsPopups = {kPlain, kPausing};
    EXPECT_FALSE(manager->isInit);
    Frame();
    EXPECT_TRUE(manager->isInit);
    ASSERT_EQ(manager->popups.size(), 2u);
    EXPECT_EQ(manager->popups[0]->popupID, kPlain);
    EXPECT_EQ(manager->popups[1]->popupID, kPausing);
    EXPECT_FALSE(manager->hasPopup());
}
