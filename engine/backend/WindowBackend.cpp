#include "engine/backend/WindowBackend.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"

#include <SDL2/SDL.h>

#include <thread>

namespace engine {
namespace {

KeyCode KeyOf(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_F1:
        return KeyCode::F1;
    case SDLK_F2:
        return KeyCode::F2;
    default:
        return KeyCode::None;
    }
}

} // namespace

std::unique_ptr<WindowBackend> WindowBackend::Open(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogWarning(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<WindowBackend> b(new WindowBackend());
    b->window_ = SDL_CreateWindow(Application::productName.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (b->window_)
        b->renderer_ = SDL_CreateRenderer(b->window_, -1, 0);
    if (!b->renderer_) {
        Debug::LogWarning(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GetRendererOutputSize(b->renderer_, &Screen::width, &Screen::height);
    return b;
}

WindowBackend::~WindowBackend() {
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::Render() {
    if (minimised_)
        return;
    DrawFrame();
    SDL_RenderPresent(renderer_);
}

void WindowBackend::DrawFrame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w > 0 && h > 0) {
        Screen::width = w;
        Screen::height = h;
    }
    if (!frame_ || frame_->width() != Screen::width || frame_->height() != Screen::height) {
        frame_ = std::make_unique<SoftwareTarget>(Screen::width, Screen::height);
        if (texture_)
            SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     Screen::width, Screen::height);
    }
    frame_->RenderFrame();
    SDL_UpdateTexture(texture_, nullptr, frame_->painter().pixels(), frame_->width() * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

void WindowBackend::EndFrame() {
    PumpEvents();
    Pace();
}

void WindowBackend::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_MOUSEMOTION:
            Input::QueuePointerMove(
                {static_cast<float>(e.motion.x), static_cast<float>(Screen::height - e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT)
                break;
            Vector2 p{static_cast<float>(e.button.x), static_cast<float>(Screen::height - e.button.y)};
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::QueuePointerDown(p);
            else
                Input::QueuePointerUp(p);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (KeyCode k = KeyOf(e.key.keysym.sym); k != KeyCode::None && !e.key.repeat)
                Input::QueueKey(k, e.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Runtime::NotifyFocus(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                Runtime::NotifyFocus(true);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised_ = true;
                Runtime::NotifyPause(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                if (minimised_) {
                    minimised_ = false;
                    Runtime::NotifyPause(false);
                }
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
}

void WindowBackend::Pace() {
    int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
    auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / fps));
    nextFrame_ += frame;
    auto now = std::chrono::steady_clock::now();
    if (nextFrame_ > now)
        std::this_thread::sleep_until(nextFrame_);
    else if (now - nextFrame_ > frame * 4)
        nextFrame_ = now; // fell far behind (a breakpoint, a stall): do not race to catch up
}

bool WindowBackend::Screenshot(const std::string& file) {
    DrawFrame();
    SDL_RenderPresent(renderer_);
    return frame_->SavePng(file);
}

} // namespace engine
