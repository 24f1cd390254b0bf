/*
 * Supplies the popups and the helpers that the popup tests share. Templates for the test ids are
 * registered by static objects, so a test only has to open an id to have its popup built. The
 * fixture loads the game scene and then advances the engine in fixed steps of a sixtieth of a
 * second, which makes waits repeatable and independent of the wall clock.
 */
#include "PopupFixture.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

using Vardo::Core::Popup;

// Logs first and then runs the normal close, so the popup still hides.
void RecordingPopup::Close() {
    log.push_back("Close");
    Popup::Close();
}

// Only records the call and does not run the base version. The frame number lets a test tell a
// call made at once from one made after a wait.
void RecordingPopup::OnShowDone() {
    log.push_back("OnShowDone");
    showDoneFrame = engine::Time::frameCount;
}

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Builds what every template here shares and returns the component, so that a template can go on
// to set up its animator or win flag. T decides whether a test can later fetch a RecordingPopup
// from the object.
template <class T> T& Base(engine::GameObject& root, bool pausing) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<T>();
    popup->isPause = pausing;
    engine::RectTransform& close =
        PopupLayout::Placed("btnClose", root.transform(), {0.9f, 0.9f}, {90.f, 90.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "UI/Popup/BtnClose");
    return *popup;
}

engine::TemplateRegistration pausing(std::string(PopupIDName(kPausing)),
                                     [](engine::GameObject& root) { Base<Popup>(root, true); });
engine::TemplateRegistration pausing2(std::string(PopupIDName(kPausing2)),
                                      [](engine::GameObject& root) { Base<Popup>(root, true); });
engine::TemplateRegistration plain(std::string(PopupIDName(kPlain)),
                                   [](engine::GameObject& root) { Base<RecordingPopup>(root, false); });
// The one template with an animator, so its opening and closing take time. It also pauses, which
// lets tests check that this time is real time.
engine::TemplateRegistration animated(std::string(PopupIDName(kAnimated)), [](engine::GameObject& root) {
    auto& popup = Base<RecordingPopup>(root, true);
    popup.SetAnimator(&PopupLayout::OpenCloseAnimator(root));
});
engine::TemplateRegistration win(std::string(PopupIDName(kWin)), [](engine::GameObject& root) {
    Base<Popup>(root, false).isPopupGameWin = true;
});
engine::TemplateRegistration loading(std::string(PopupIDName(PopupID::PopupLoading)),
                                     [](engine::GameObject& root) { Base<Popup>(root, false); });

} // namespace

void PopupTest::SetUp() {
    engine::Application::SetPersistentDataPath(dir.path());
    LoadGameScene();
}

void PopupTest::Frame(int frames) {
    for (int i = 0; i < frames; ++i)
        engine::Runtime::Step(kFrame);
}

void PopupTest::RealSeconds(double seconds) {
    // Rounds up to whole frames. 0.2 seconds is 12 frames, and the small subtraction keeps a
    // quotient a hair above 12 from becoming 13.
    Frame(static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
}

void PopupTest::LoadGameScene() {
    engine::SceneManager::LoadScene("GameScene");
    Frame();
}

PopupManager& PopupTest::Manager() {
    PopupManager* manager = PopupManager::Instance();
    if (!manager)
        throw std::logic_error("GameScene has no popup manager");
    return *manager;
}

void PopupTest::Open(PopupID id) {
    Manager().OpenPopup(id);
}

void PopupTest::Close(PopupID id) {
    Manager().OnClosePopup(id);
}

// False both for a popup never built and for one that is built but hidden, itself or through a
// parent.
bool PopupTest::IsOpen(PopupID id) {
    Popup* popup = Manager().GetPopup(id);
    return popup && popup->gameObject().activeInHierarchy();
}

void PopupTest::Back() {
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    Frame();
    // The release gets a frame of its own, so the next call counts as a new press.
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    Frame();
}
