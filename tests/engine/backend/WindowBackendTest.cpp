/*
 * Drives the window backend through SDL and checks both directions. The first test pushes made-up
 * SDL events, steps the runtime so the backend reads them, and looks at the results in Input, the
 * application callbacks and the quit flag. The second draws a sprite and reads its colour back
 * from the window's surface. The backend is created before any objects and held for the whole
 * test, since it opens the window and sets the screen size.
 */
#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TempDataDir.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

using namespace engine;

namespace {

// Callbacks append here in the order they arrive. Nothing clears it, so a further test that adds a
// Listener has to empty it first.
std::vector<std::string> gNotes;

class Listener : public Behaviour {
public:
    void OnApplicationFocus(bool f) override { gNotes.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { gNotes.push_back(p ? "pause" : "resume"); }
};

// SDL copies the event into its queue, so the parameter may go out of scope before the event is
// read.
void Push(SDL_Event e) {
    SDL_PushEvent(&e);
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The tests run with SDL's dummy video driver, which opens windows without a display.
TEST(WindowBackend, FeedsInputFocusPauseAndQuitFromWindowEvents) {
    auto backend = Backend::Create(BackendKind::Window);
    ASSERT_EQ(backend->kind(), BackendKind::Window);
    EXPECT_EQ(Screen::width, 1280);
    GameObject::Create("listener")->AddComponent<Listener>();
    Runtime::Step(1.0 / 60);

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 20;
    Push(down);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    Runtime::Step(1.0 / 60); // the events are read at the end of this frame
    Runtime::Step(1.0 / 60);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100.f);
    // SDL counts y from the top: 20 down in a window of 720 rows is 700 up.
    EXPECT_FLOAT_EQ(Input::mousePosition().y, static_cast<float>(Screen::height - 20))
        << "y counts from the bottom";
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    Runtime::Step(1.0 / 60);
    // One step is enough, unlike for the input above, because the callbacks run while the events
    // are read. Comparing the whole list also rules out extra notes from startup.
    EXPECT_EQ(gNotes, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    EXPECT_FALSE(Application::quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Runtime::Step(1.0 / 60);
    EXPECT_TRUE(Application::quitRequested()) << "closing the window quits";

    railfort::testing::TempDataDir dir;
    auto file = dir.path() / "window.png";
    // A quit request only raises a flag, so the backend can still take a picture.
    EXPECT_TRUE(backend->Screenshot(file.string()));
    EXPECT_TRUE(std::filesystem::exists(file));
}

// The colour the window shows at a pixel, y up from the bottom edge.
SDL_Color WindowPixel(int x, int y) {
    SDL_Window* window = nullptr;
    // Window ids count up from 1 and an earlier test may have used some, so the first few are
    // tried.
    for (Uint32 id = 1; id < 16 && !window; ++id)
        window = SDL_GetWindowFromID(id);
    SDL_Surface* s = window ? SDL_GetWindowSurface(window) : nullptr;
    // Without a window or surface the colour is all zero, which the marker colour checks reject.
    if (!s)
        return {};
    Uint32 p = 0;
    // Rows are stored from the top, so y 0 reads the last one. The pitch is the row length in
    // bytes, and the fixed step of 4 relies on a 32-bit surface.
    std::memcpy(&p, static_cast<uint8_t*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4, 4);
    SDL_Color c{};
    SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

TEST(WindowBackend, ShowsTheFramesPixelsAndCopiesWhatChanged) {
    auto backend = Backend::Create(BackendKind::Window);
    ASSERT_EQ(backend->kind(), BackendKind::Window);
    Application::targetFrameRate = 1000;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetBackgroundColor(Color::black());
    GameObject* marker = GameObject::Create("marker");
    marker->AddComponent<SpriteRenderer>()->SetSprite(SpriteLibrary::Get("Test/Marker"));
    // The camera sits at x 0, y 0, so the world origin falls on the screen centre. At 1280 by 720
    // that is column 640, and four units to the right is 288 pixels further, column 928.
    const int cx = Screen::width / 2, cy = Screen::height / 2;
    // The orthographic size of 5 puts 72 pixels in a unit at 720 rows.
    const int away = cx + 4 * Screen::height / 10;
    Runtime::Step(1.0 / 60);
    SDL_Color c = WindowPixel(cx, cy);
    EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{0x20, 0xC0, 0x40})) << "the marker";

    // The place the marker left must be copied to the window as well as the place it moves to, or
    // its colour would stay at the centre.
    marker->transform().SetPosition({4, 0, 0});
    Runtime::Step(1.0 / 60);
    c = WindowPixel(cx, cy);
    EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{0, 0, 0})) << "where it was";
    c = WindowPixel(away, cy);
    EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{0x20, 0xC0, 0x40})) << "where it went";
}

} // namespace
