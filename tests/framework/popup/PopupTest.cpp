/*
 * Checks the life of a single popup: its hooks, its close button, its animated and immediate
 * hides, and the notice popup's content. Without an animator a close hides the object within the
 * call, while with one it waits half a second of real time, during which the popup counts as
 * closing. A parameterised suite throws from each hook of the hide in turn and expects the hide to
 * finish all the same.
 */
#include "PopupFixture.h"

#include "framework/ManagerBase.h"
#include "framework/popup/PopupNotice.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <ostream>
#include <stdexcept>
#include <utility>

using Vardo::Core::Popup;

namespace {

// Works only for an id that has been opened and whose template adds a RecordingPopup, which here
// means the plain and the animated one.
RecordingPopup& Recording(PopupID id) {
    return *PopupManager::Instance()->GetPopup(id)->GetComponent<RecordingPopup>();
}

} // namespace

TEST_F(PopupTest, WithoutAnimatorCloseHidesInTheSameCall) {
    Open(kPausing);
    Popup& popup = *Manager().GetPopup(kPausing);
    std::vector<std::string> hooks;
    // Added after the open has run, so "open" never reaches the list.
    popup.onOpen.AddListener([&] { hooks.push_back("open"); });
    popup.onClose.AddListener([&] { hooks.push_back("close"); });
    popup.onCloseDone.AddListener([&] { hooks.push_back("closeDone by code"); });
    popup.onCloseDone.AddPersistentListener([&] { hooks.push_back("closeDone"); });
    EXPECT_TRUE(ManagerBase::isBlockPointer);

    popup.Close();
    EXPECT_FALSE(popup.gameObject().activeSelf());
    // The flag stays set while the popup is hidden; it tells that a close was begun, not that an
    // animation is running.
    EXPECT_TRUE(popup.isClosing());
    EXPECT_FALSE(ManagerBase::isBlockPointer);
    // The hide drops the handlers code added before onCloseDone runs; the template's stay.
    EXPECT_EQ(hooks, (std::vector<std::string>{"close", "closeDone"}));
    EXPECT_EQ(popup.onOpen.GetRuntimeListenerCount(), 0u);
    // The one listener left is the persistent one.
    EXPECT_EQ(popup.onCloseDone.GetListenerCount(), 1u);
}

TEST_F(PopupTest, WithAnimatorHidesHalfASecondOfRealTimeLaterWhilePaused) {
    Open(kAnimated);
    auto& popup = Recording(kAnimated);
    ASSERT_NE(popup.animator(), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    Frame();

    popup.Close();
    EXPECT_EQ(popup.animator()->currentState(), "Close");
    EXPECT_TRUE(popup.isClosing());
    RealSeconds(0.4);
    // Were this call to restart the wait, the popup would stay up until 0.9 seconds and the check
    // at 0.6 would fail.
    popup.Close(); // ignored while closing
    EXPECT_TRUE(popup.gameObject().activeSelf());
    RealSeconds(0.2);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.f);
}

TEST_F(PopupTest, CloseButtonIsBoundOnceAndRunsTheReplacement) {
    for (int i = 0; i < 3; ++i) {
        Open(kPlain);
        Open(kPausing); // so the plain popup is not on top and opens again
    }
    auto& popup = Recording(kPlain);
    popup.btnClose->onClick.Invoke();
    // Three opens give three show entries but a single close. A button bound on each open would
    // have logged three, and one bound to the base method would have logged none.
    EXPECT_EQ(popup.log, (std::vector<std::string>{"OnShowDone", "OnShowDone", "OnShowDone", "Close"}));
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

namespace {

// A behaviour of the popup's object whose disable handler throws once.
class ThrowingOnDisable final : public engine::Behaviour {
public:
    bool armed = false;
    void OnDisable() override {
        // Disarms before throwing, so later deactivations of the same object run normally.
        if (std::exchange(armed, false))
            throw std::runtime_error("broken handler");
    }
};

enum class Hook { OnClose, Deactivation, OnCloseDone };

struct HideCase {
    const char* what;
    PopupID id;
    Hook hook;
};

// Found by argument-dependent lookup, so it has to stay in the namespace of HideCase. With it the
// test framework prints the case's name instead of its raw bytes.
void PrintTo(const HideCase& c, std::ostream* os) {
    *os << c.what;
}

class HideFailure : public PopupTest, public ::testing::WithParamInterface<HideCase> {};

} // namespace

// Whatever a hook throws, the hide finishes: the popup goes, the later hooks and the manager hear
// of it, the pause rule resumes the game, and the error is logged.
TEST_P(HideFailure, TheHideFinishesAndTheErrorIsLogged) {
    const HideCase& c = GetParam();
    Open(c.id);
    Popup& popup = *Manager().GetPopup(c.id);
    ASSERT_EQ(engine::Time::timeScale, 0.f);
    Frame();
    std::vector<std::string> hooks;
    // The listeners are persistent because those added by code are dropped before onCloseDone
    // runs.
    popup.onClose.AddPersistentListener([&] {
        hooks.push_back("close");
        if (c.hook == Hook::OnClose)
            throw std::runtime_error("broken handler");
    });
    popup.onCloseDone.AddPersistentListener([&] {
        hooks.push_back("closeDone");
        if (c.hook == Hook::OnCloseDone)
            throw std::runtime_error("broken handler");
    });
    // Armed only for its own case, so one hook at most throws in a run.
    popup.gameObject().AddComponent<ThrowingOnDisable>()->armed = c.hook == Hook::Deactivation;

    popup.Close();
    // Outlasts the half second of the animated popup; the plain ones are already hidden by then.
    RealSeconds(0.6);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(hooks, (std::vector<std::string>{"close", "closeDone"}));
    EXPECT_FALSE(Manager().hasPopup());
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_TRUE(engine::Debug::Contains("broken handler", engine::LogType::Error));

    Open(c.id);
    EXPECT_TRUE(popup.gameObject().activeSelf()) << "it opens again";
    EXPECT_FALSE(popup.isClosing());
}

// Two popups, without and with an animator, times three hooks make six cases. Both ids must be
// pausing ones, since the test first asserts that time has stopped. The names become part of the
// test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, HideFailure,
                         ::testing::Values(HideCase{"PlainOnClose", kPausing, Hook::OnClose},
                                           HideCase{"PlainDeactivation", kPausing, Hook::Deactivation},
                                           HideCase{"PlainOnCloseDone", kPausing, Hook::OnCloseDone},
                                           HideCase{"AnimatedOnClose", kAnimated, Hook::OnClose},
                                           HideCase{"AnimatedDeactivation", kAnimated, Hook::Deactivation},
                                           HideCase{"AnimatedOnCloseDone", kAnimated, Hook::OnCloseDone}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PopupTest, ShownAgainDuringItsCloseAnimationItStaysShown) {
    Open(kAnimated);
    auto& popup = Recording(kAnimated);
    Frame();
    popup.Close();
    RealSeconds(0.2);
    // Puts another popup on top, because opening the animated one while it is still topmost would
    // be ignored.
    Open(kPlain);
    Open(kAnimated);
    EXPECT_FALSE(popup.isClosing());
    // The first close had about 0.3 seconds left to run. Waiting a full second shows that its hide
    // was cancelled.
    RealSeconds(1.0);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(Manager().showingPopup(), kAnimated);
}

TEST_F(PopupTest, NoticeIsFilledBeforeItShows) {
    std::string titleAtOpen;
    Manager().OpenPopup<PopupNotice>(PopupID::PopupNotice, [&](PopupNotice& notice) {
        notice.SetData("Notice", "Insufficient  Manh VoDan !");
        // Copies the title at the moment of opening, which shows that the fill callback ran before
        // the open hook.
        notice.onOpen.AddListener([&] { titleAtOpen = notice.txtTitle->text(); });
    });
    auto* notice = dynamic_cast<PopupNotice*>(Manager().GetPopup(PopupID::PopupNotice));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->gameObject().activeSelf());
    EXPECT_EQ(titleAtOpen, "Notice");
    EXPECT_EQ(notice->description->text(), "Insufficient  Manh VoDan !");
    EXPECT_EQ(notice->btnAds->onClick.GetListenerCount(), 1u);
    notice->SetData("RETRY", "Payment failed, please try again");
    // Setting new data replaces the button's handler, so repeated calls do not make one click act
    // twice.
    EXPECT_EQ(notice->btnAds->onClick.GetListenerCount(), 1u);
    EXPECT_EQ(notice->txtTitle->text(), "RETRY");
}
