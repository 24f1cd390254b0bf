/*
 * Tests the registry of templates and the list of live copies without a pool. A minimal registry
 * supplies the spawn step as a plain instantiate, and a helper builds it from template names, in
 * order, with gaps where a test wants them. From there the tests follow a copy: lookup by name,
 * type or reference, spawning, listing and killing. The registry in use and the live list are
 * static, so tests reach them through the class and not through the object they built.
 */
#include "framework/content/Content.h"

#include "engine/core/Debug.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>
#include <vector>

using Talven::GameCore::Content;
using Talven::GameCore::ILiveContent;

namespace {

// Shared by the tests of this file, so it is cleared before each stretch whose entries are
// compared.
std::vector<std::string> gLog;

// Records its initialise and kill calls, and notes whether it was already listed when Initialize
// ran.
class LiveA : public ILiveContent {
public:
    void Initialize() override {
        onListAtInitialize = false;
        for (auto& e : all)
            onListAtInitialize |= e.get() == this;
        gLog.push_back("init " + name());
    }
    void OnKill() override { gLog.push_back("kill " + name()); }
    // Starts as true, so a copy whose Initialize never ran fails the check as well.
    bool onListAtInitialize = true;
};
// Adds nothing of its own; it gives the tests a second live type to choose by.
class LiveB : public ILiveContent {};
// Not live content, so a template with a Marker alone can be found and cloned but has nothing to
// list.
class Marker : public engine::Behaviour {};

class PlainRegistry : public Content {
public:
    // The one step the base class leaves to its subclasses here: how a copy is made from its
    // template.
    engine::GameObject* Spawn(engine::GameObject& original) override {
        return &engine::Instantiate(original);
    }
};

engine::TemplateRegistration a("ContentTest.A", [](engine::GameObject& root) { root.AddComponent<LiveA>(); });
// Carries both component types, so it turns up in searches for either.
engine::TemplateRegistration b("ContentTest.B", [](engine::GameObject& root) {
    root.AddComponent<LiveB>();
    root.AddComponent<Marker>();
});
// Second template with a LiveB, needed to show that registry order decides between equals.
engine::TemplateRegistration b2("ContentTest.B2",
                                [](engine::GameObject& root) { root.AddComponent<LiveB>(); });
engine::TemplateRegistration plain("ContentTest.Plain",
                                   [](engine::GameObject& root) { root.AddComponent<Marker>(); });

engine::GameObject& Template(const char* name) {
    return engine::Templates::Get(name);
}

// A registry over the named templates, in order; a null name stands for a missing entry.
PlainRegistry& MakeRegistry(std::vector<const char*> names) {
    // The registry wakes when this scope ends, after the loop has filled cItems. The reference
    // returned therefore belongs to a registry that is already initialised.
    engine::BuildScope scope;
    auto* go = engine::GameObject::Create("Content");
    auto* registry = go->AddComponent<PlainRegistry>();
    for (const char* n : names)
        registry->cItems.emplace_back(n ? &Template(n) : nullptr);
    return *registry;
}

std::vector<std::string> Names(const std::vector<Marker*>& list) {
    std::vector<std::string> out;
    for (auto* m : list)
        out.push_back(m->gameObject().name());
    return out;
}

} // namespace

TEST(Content, InitialisesOnWakeDroppingMissingEntries) {
    auto& registry = MakeRegistry({"ContentTest.Plain", nullptr, "ContentTest.A"});
    EXPECT_TRUE(registry.IsInitialized());
    // The missing entry is removed and not kept as a gap, so "ContentTest.A" moves from index 2 to
    // index 1.
    ASSERT_EQ(registry.cItems.size(), 2u);
    EXPECT_EQ(registry.cItems[1].item.get(), &Template("ContentTest.A"));
    EXPECT_EQ(Content::GetPrefab("ContentTest.A"), &Template("ContentTest.A"));
    EXPECT_EQ(Content::GetPrefab("nope"), nullptr);
    // The name exists but its template has no LiveA: a typed lookup answers null here, where a
    // typed Emit throws.
    EXPECT_EQ(Content::GetPrefab<LiveA>("ContentTest.Plain"), nullptr);
}

TEST(Content, ADuplicateNameKeepsTheFirstTemplateAndIsLoggedOnce) {
    auto& registry = MakeRegistry({"ContentTest.A", "ContentTest.Plain", "ContentTest.A"});
    EXPECT_TRUE(registry.IsInitialized());
    ASSERT_EQ(registry.cItems.size(), 2u);
    EXPECT_EQ(registry.cItems[1].item.get(), &Template("ContentTest.Plain"));
    EXPECT_EQ(Content::GetPrefab("ContentTest.A"), &Template("ContentTest.A"));
    // Using the doubled name after start-up must not log it again; the count below expects a
    // single line over the whole run.
    ASSERT_NE(Content::Emit("ContentTest.A"), nullptr);
    EXPECT_EQ(Content::GetPrefab("ContentTest.Plain"), &Template("ContentTest.Plain"));
    const auto& lines = engine::Debug::Captured();
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [](const engine::LogEntry& e) {
                                        return e.message ==
                                               "Content: a second template named 'ContentTest.A' is left out";
                                    }),
              1);
}

TEST(Content, PrefabListKeepsOrderAndDropsTemplatesWithoutTheComponentFirst) {
    MakeRegistry({"ContentTest.B", "ContentTest.A", "ContentTest.Plain"});
    EXPECT_EQ(Names(Content::GetPrefabList<Marker>()),
              (std::vector<std::string>{"ContentTest.B", "ContentTest.Plain"}));
    // Counts the calls to the filter. Of three templates one has no Marker and is dropped before
    // the filter sees it, so the count is 2.
    int tested = 0;
    auto list = Content::GetPrefabList<Marker>([&](Marker& m) {
        ++tested;
        return m.gameObject().name() != "ContentTest.B";
    });
    EXPECT_EQ(tested, 2);
    EXPECT_EQ(Names(list), std::vector<std::string>{"ContentTest.Plain"});
    // With a filter that accepts anything, the first fitting template in registry order wins.
    EXPECT_EQ(Content::GetPrefab<Marker>([](Marker&) { return true; })->gameObject().name(), "ContentTest.B");
}

TEST(Content, NoRegistryGivesNothing) {
    EXPECT_EQ(Content::GetPrefab("ContentTest.A"), nullptr);
    EXPECT_TRUE(Content::GetPrefabList<Marker>().empty());
    // The cast gives the null a type, which selects the overload that takes a component.
    EXPECT_EQ(Content::Emit<LiveA>(static_cast<LiveA*>(nullptr)), nullptr);
    // Without a registry an Emit by name returns null; the exception for an unknown name needs a
    // registry to look in.
    EXPECT_EQ(Content::Emit("ContentTest.A"), nullptr);
    EXPECT_EQ(Content::GetItem("ContentTest.A"), nullptr);
}

TEST(Content, EmptyReferenceSpawnsTheFirstTemplateWithTheComponent) {
    MakeRegistry({"ContentTest.Plain", "ContentTest.B", "ContentTest.A", "ContentTest.B2"});
    // A null reference means "any template with this component": the Plain entry is passed over
    // and B wins over the later B2.
    LiveB* copy = Content::Emit<LiveB>(static_cast<LiveB*>(nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject().name(), "ContentTest.B");
    EXPECT_EQ(copy->original(), &Template("ContentTest.B"));
    // The result must be a new object and not the template itself.
    EXPECT_NE(&copy->gameObject(), &Template("ContentTest.B"));
    EXPECT_TRUE(copy->gameObject().activeInHierarchy());
}

TEST(Content, CopyIsNamedLinkedAndListedAfterItsInitialize) {
    MakeRegistry({"ContentTest.A"});
    gLog.clear();
    LiveA* copy = Content::Emit(Template("ContentTest.A").GetComponent<LiveA>());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject().name(), "ContentTest.A");
    // The copy joins the live list only after its Initialize, so code there can't find its own
    // copy in the list.
    EXPECT_FALSE(copy->onListAtInitialize);
    ASSERT_EQ(ILiveContent::all.size(), 1u);
    EXPECT_EQ(ILiveContent::all[0].get(), copy);
    EXPECT_EQ(gLog, std::vector<std::string>{"init ContentTest.A"});
}

TEST(Content, LiveCopyAsReferenceSpawnsAnotherCopyOfItsTemplate) {
    MakeRegistry({"ContentTest.A"});
    LiveA* first = Content::Emit(Template("ContentTest.A").GetComponent<LiveA>());
    // A live copy is no template, but it remembers its own through original(), and the new copy is
    // made from that template.
    LiveA* second = Content::Emit(first);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->original(), &Template("ContentTest.A"));
    EXPECT_EQ(ILiveContent::all.size(), 2u);
}

TEST(Content, EmitByTypeTakesTheFirstTemplateInRegistryOrder) {
    MakeRegistry({"ContentTest.B2", "ContentTest.B"});
    // type_identity passes a type as an ordinary argument, so a LiveB can be asked for without
    // having one at hand.
    LiveB* anyName = Content::Emit(std::type_identity<LiveB>{});
    ASSERT_NE(anyName, nullptr);
    EXPECT_EQ(anyName->gameObject().name(), "ContentTest.B2");
    EXPECT_EQ(Content::Emit(std::type_identity<LiveB>{}, "ContentTest.B")->original(),
              &Template("ContentTest.B"));
}

TEST(Content, WrongReferenceNameAndTypeThrowTheirMessages) {
    MakeRegistry({"ContentTest.A"});
    // Neither a registry template nor a copy of one, so it can't be traced back to an entry.
    auto* stray = engine::GameObject::Create("stray")->AddComponent<LiveA>();
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* message;
    };
    // The last two cases differ in what fails: "nope" is not in the registry at all, while
    // "ContentTest.A" is there but has no Marker.
    for (const auto& c : std::vector<Case>{
             {"reference", [&] { Content::Emit(stray); }, Content::wrongReference},
             {"name", [] { Content::Emit("nope"); }, Content::wrongName},
             {"typed name", [] { Content::Emit(std::type_identity<LiveA>{}, "nope"); }, Content::wrongName},
             {"type", [] { Content::Emit(std::type_identity<Marker>{}, "ContentTest.A"); },
              Content::wrongType},
         }) {
        // Only invalid_argument is caught; a call that returns is reported and the loop goes on to
        // the next case.
        try {
            c.act();
            ADD_FAILURE() << c.what;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
    // A failed Emit must not leave a copy on the live list.
    EXPECT_TRUE(ILiveContent::all.empty());
}

TEST(Content, EmitByNameAndByType) {
    MakeRegistry({"ContentTest.Plain", "ContentTest.B", "ContentTest.B2"});
    // No type is given, so the result comes back as the base type.
    ILiveContent* byName = Content::Emit("ContentTest.B2");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->gameObject().name(), "ContentTest.B2");
    EXPECT_EQ(byName->original(), &Template("ContentTest.B2"));

    LiveB* anyName = Content::Emit(std::type_identity<LiveB>{});
    ASSERT_NE(anyName, nullptr);
    EXPECT_EQ(anyName->gameObject().name(), "ContentTest.B");
    EXPECT_EQ(ILiveContent::all.size(), 2u);
}

TEST(Content, GetItemMakesAPlainClone) {
    MakeRegistry({"ContentTest.Plain", "ContentTest.A"});
    engine::GameObject* clone = Content::GetItem("ContentTest.A", {1.f, 2.f, 0.f});
    ASSERT_NE(clone, nullptr);
    // A clone keeps the engine's "(Clone)" suffix, has no original and isn't listed, whereas Emit
    // names the copy after its template and links it.
    EXPECT_EQ(clone->name(), "ContentTest.A(Clone)");
    EXPECT_EQ(clone->GetComponent<LiveA>()->original(), nullptr);
    EXPECT_EQ(clone->transform().position().y, 2.f);
    EXPECT_TRUE(ILiveContent::all.empty());
    EXPECT_EQ(Content::GetItem<Marker>()->gameObject().name(), "ContentTest.Plain(Clone)");
    EXPECT_EQ(Content::GetItem("nope"), nullptr);
}

TEST(Content, KillRemovesTheCopyAndDestroysItsObject) {
    MakeRegistry({"ContentTest.A"});
    LiveA* copy = Content::Emit<LiveA>(static_cast<LiveA*>(nullptr));
    // A Ref turns empty when its object is destroyed, so it can be tested safely where a raw
    // pointer would dangle.
    engine::Ref<engine::GameObject> go(&copy->gameObject());
    gLog.clear();
    copy->Kill();
    // The list and the log change within Kill itself; the object's end is checked one step later.
    EXPECT_TRUE(ILiveContent::all.empty());
    EXPECT_EQ(gLog, std::vector<std::string>{"kill ContentTest.A"});
    engine::Runtime::Step(1.0 / 60);
    EXPECT_FALSE(go);
}

TEST(Content, KillingOneCopyLeavesTheOthersListed) {
    MakeRegistry({"ContentTest.A"});
    std::vector<LiveA*> copies;
    for (int i = 0; i < 4; ++i)
        copies.push_back(Content::Emit<LiveA>(static_cast<LiveA*>(nullptr)));
    copies[1]->Kill();
    // The second Kill hits a copy that is already off the list and must not take a neighbour with
    // it.
    copies[1]->Kill();
    auto listed = [] {
        std::set<ILiveContent*> on;
        for (const auto& e : ILiveContent::all)
            on.insert(e.get());
        return on;
    };
    // Compared as sets, so the test makes no promise about the order of the list after a removal.
    EXPECT_EQ(listed(), (std::set<ILiveContent*>{copies[0], copies[2], copies[3]}));
    // Last and first go in turn, which covers removal at both ends after the one in the middle.
    copies[3]->Kill();
    copies[0]->Kill();
    EXPECT_EQ(listed(), (std::set<ILiveContent*>{copies[2]}));
}

TEST(Content, KillEverythingSkipsCopiesAlreadyDestroyed) {
    MakeRegistry({"ContentTest.A"});
    std::vector<LiveA*> copies;
    for (int i = 0; i < 3; ++i)
        copies.push_back(Content::Emit<LiveA>(static_cast<LiveA*>(nullptr)));
    copies[0]->gameObject().setName("gone now");
    // One copy is gone at once and the next is only marked for destruction until the frame ends.
    // KillEverything must cope with both and call OnKill on the third alone.
    engine::DestroyImmediate(&copies[0]->gameObject());
    copies[1]->gameObject().setName("gone later");
    engine::Destroy(&copies[1]->gameObject());
    copies[2]->gameObject().setName("alive");
    gLog.clear();
    ILiveContent::KillEverything();
    EXPECT_EQ(gLog, std::vector<std::string>{"kill alive"});
    EXPECT_TRUE(ILiveContent::all.empty());
}

TEST(Content, NewestRegistryIsMain) {
    auto& first = MakeRegistry({"ContentTest.A"});
    EXPECT_EQ(Content::main.get(), &first);
    auto& second = MakeRegistry({"ContentTest.B"});
    EXPECT_EQ(Content::main.get(), &second);
    // Lookups ask only the main registry, so a template of the earlier one can't be found any
    // more.
    EXPECT_EQ(Content::GetPrefab("ContentTest.A"), nullptr);
    engine::DestroyImmediate(&second.gameObject());
    // Destroying the main registry leaves main empty; it doesn't fall back to the first one,
    // though that is still there.
    EXPECT_FALSE(Content::main);
}
