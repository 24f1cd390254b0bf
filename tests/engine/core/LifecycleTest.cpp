/*
 * Holds the order of lifecycle hooks as one exact transcript per scenario. Recorder appends its
 * object's name and the hook to gLog, and a case's act creates, toggles, loads or destroys objects
 * and steps frames. The parametrised test then compares the whole log, so a missing, extra or
 * misplaced call fails the case. A last test checks that a Ref turns null once its target has
 * really been destroyed.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Cases also push markers of their own, such as "created" or "frame2", to show on which side of a
// statement a hook ran.
std::vector<std::string> gLog;

class Recorder : public Behaviour {
public:
    void Awake() override { gLog.push_back(name() + ".Awake"); }
    void OnEnable() override { gLog.push_back(name() + ".OnEnable"); }
    void Start() override { gLog.push_back(name() + ".Start"); }
    void Update() override { gLog.push_back(name() + ".Update"); }
    void LateUpdate() override { gLog.push_back(name() + ".LateUpdate"); }
    void OnDisable() override { gLog.push_back(name() + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(name() + ".OnDestroy"); }
};

// Creates a child object with a Recorder during its first Update.
class Spawner : public Behaviour {
public:
    void Update() override {
        // Acts once only; a case that steps two frames would otherwise get a second child in the
        // second one.
        if (spawned)
            return;
        spawned = true;
        // The two markers enclose the creation, so child.Awake and child.OnEnable appearing
        // between them proves that both ran inside AddComponent.
        gLog.push_back("spawn");
        GameObject::Create("child")->AddComponent<Recorder>();
        gLog.push_back("spawned");
    }
    bool spawned = false;
};

// Adds a Recorder to its own object while it wakes.
class Adder : public Behaviour {
public:
    void Awake() override {
        gLog.push_back("adder.Awake");
        // The new Recorder wakes and enables within this call, while the Adder itself is still in
        // Awake and has not been enabled yet.
        gameObject().AddComponent<Recorder>();
        gLog.push_back("adder.Awake done");
    }
    void OnEnable() override { gLog.push_back("adder.OnEnable"); }
};

void Frame() {
    Runtime::Step(1.0 / 60.0);
}

// Ties the builder to the name "Two", by which LoadScene reaches it. Objects are created in the
// order a, b, and the expected hooks follow that order.
SceneRegistration twoObjects("Two", [](Scene&) {
    GameObject::Create("a")->AddComponent<Recorder>();
    auto* b = GameObject::Create("b");
    b->AddComponent<Recorder>();
});

} // namespace

struct LifecycleCase {
    // Shown when the comparison fails, because the test names carry just the case's index.
    const char* what;
    std::function<void()> act;
    std::vector<std::string> expected;
};

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, CallsHooksInOrder) {
    // Wipes what earlier cases logged, so that the expected list starts with the first hook of
    // this one.
    gLog.clear();
    GetParam().act();
    EXPECT_EQ(gLog, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LifecycleOrder,
    ::testing::Values(
        LifecycleCase{"created active during play: wakes at once, starts in the next frame",
                      [] {
                          GameObject::Create("x")->AddComponent<Recorder>();
                          // Lands after x.OnEnable and before x.Start: waking belongs to
                          // AddComponent, starting to the next frame.
                          gLog.push_back("created");
                          Frame();
                      },
                      {"x.Awake", "x.OnEnable", "created", "x.Start", "x.Update", "x.LateUpdate"}},
        LifecycleCase{"created inactive: nothing until activated",
                      [] {
                          auto* go = GameObject::Create("x");
                          // Must come before AddComponent, which would otherwise wake the Recorder
                          // at once. The frame stepped while it is inactive adds nothing to the
                          // log.
                          go->SetActive(false);
                          go->AddComponent<Recorder>();
                          Frame();
                          gLog.push_back("activate");
                          go->SetActive(true);
                          Frame();
                      },
                      {"activate", "x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.LateUpdate"}},
        LifecycleCase{"scene load: every Awake and OnEnable before any Start",
                      [] {
                          SceneManager::LoadScene("Two");
                          Frame();
                      },
                      {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update",
                       "b.Update", "a.LateUpdate", "b.LateUpdate"}},
        LifecycleCase{"created during an Update: wakes inside the call, starts ahead of LateUpdate, "
                      "updates next frame",
                      [] {
                          // The child is born in the middle of the Update pass and misses it. It
                          // still gets Start and LateUpdate in that frame, and its first Update
                          // comes after "frame2".
                          GameObject::Create("s")->AddComponent<Spawner>();
                          Frame();
                          gLog.push_back("frame2");
                          Frame();
                      },
                      {"spawn", "child.Awake", "child.OnEnable", "spawned", "child.Start", "child.LateUpdate",
                       "frame2", "child.Update", "child.LateUpdate"}},
        LifecycleCase{"created during an Update: the same when one enabled earlier in that pass stands "
                      "later in the list, which itself starts ahead of LateUpdate",
                      [] {
                          struct Enabler : Behaviour {
                              void Update() override {
                                  // The exchange empties target as it is used, so the component is
                                  // enabled in one frame only.
                                  if (target)
                                      std::exchange(target, nullptr)->SetEnabled(true);
                              }
                              Behaviour* target = nullptr;
                          };
                          auto* enabler = GameObject::Create("e")->AddComponent<Enabler>();
                          GameObject::Create("s")->AddComponent<Spawner>();
                          // Creation order is e, s, late. The Enabler therefore enables late
                          // before the Spawner runs, and late stands after both in the list when
                          // the child is added behind it.
                          auto* late = GameObject::Create("late")->AddComponent<Recorder>();
                          late->SetEnabled(false);
                          enabler->target = late;
                          // Drops the Awake, OnEnable and OnDisable that late logged during the
                          // setup. In the frame that follows neither late nor child gets an
                          // Update, but both start, late first, and both get LateUpdate.
                          gLog.clear();
                          Frame();
                      },
                      {"late.OnEnable", "spawn", "child.Awake", "child.OnEnable", "spawned", "late.Start",
                       "child.Start", "late.LateUpdate", "child.LateUpdate"}},
        LifecycleCase{"created by a delayed call: starts ahead of the Update pass and updates in that frame",
                      [] {
                          struct Later : Behaviour {
                              void Awake() override {
                                  RegisterInvokable(
                                      "Make", [] { GameObject::Create("x")->AddComponent<Recorder>(); });
                              }
                          };
                          // With a delay of zero the call falls due in the next frame, ahead of
                          // its Update pass. The object it makes is therefore in time for Start
                          // and Update, unlike one created during an Update.
                          GameObject::Create("later")->AddComponent<Later>()->Invoke("Make", 0.f);
                          Frame();
                      },
                      {"x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.LateUpdate"}},
        LifecycleCase{"deferred destroy: disabled and destroyed after the frame's updates",
                      [] {
                          auto* go = GameObject::Create("x");
                          go->AddComponent<Recorder>();
                          Frame();
                          // Leaves out the hooks of the first frame, so that the transcript begins
                          // with the destroy request.
                          gLog.clear();
                          // Only requests the destruction: x still goes through Update and
                          // LateUpdate of the next frame before OnDisable and OnDestroy.
                          Destroy(go);
                          gLog.push_back("requested");
                          Frame();
                      },
                      {"requested", "x.Update", "x.LateUpdate", "x.OnDisable", "x.OnDestroy"}},
        LifecycleCase{"OnEnable and OnDisable only on real transitions",
                      [] {
                          auto* parent = GameObject::Create("p");
                          auto* child = GameObject::Create("c", &parent->transform());
                          child->AddComponent<Recorder>();
                          // Logs c.OnDisable. Deactivating the parent next changes nothing for a
                          // child that is already inactive.
                          child->SetActive(false);
                          parent->SetActive(false);
                          child->SetActive(true); // parent still inactive: no change in the hierarchy
                          // Now the child and its parent are both active, so c.OnEnable is logged
                          // here and not at the child's own SetActive(true).
                          parent->SetActive(true);
                          child->GetComponent<Recorder>()->SetEnabled(false);
                          // The repeat finds the Recorder already disabled, so c.OnDisable is
                          // logged once for the two calls.
                          child->GetComponent<Recorder>()->SetEnabled(false);
                      },
                      {"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.OnDisable"}},
        LifecycleCase{"a component added in Awake wakes at once; the adder's OnEnable follows its Awake",
                      [] { GameObject::Create("x")->AddComponent<Adder>(); },
                      {"adder.Awake", "x.Awake", "x.OnEnable", "adder.Awake done", "adder.OnEnable"}}),
    [](const ::testing::TestParamInfo<LifecycleCase>& info) { return "case" + std::to_string(info.index); });

TEST(Ref, BecomesNullOnceTheTargetIsDestroyed) {
    auto* go = GameObject::Create("x");
    auto* rec = go->AddComponent<Recorder>();
    Ref<GameObject> objRef(go);
    // Refers to the component, which goes down with its object although Destroy is given just the
    // object.
    Ref<Recorder> compRef(rec);
    Destroy(go);
    EXPECT_TRUE(objRef) << "a deferred destroy keeps the object until the frame's end";
    Frame();
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_TRUE(compRef == nullptr);
    // A new object in the same slot is not mistaken for the old one.
    auto* other = GameObject::Create("y");
    EXPECT_FALSE(objRef);
    // Compares addresses as well, in case the new object reuses the old one's storage.
    EXPECT_NE(objRef.get(), other);
}
