/*
 * Shows frames in an SDL window and feeds the window's events to the engine. The render phase
 * draws into a SoftwareTarget and brings the changed box to the window surface; the frame's end
 * polls events and then sleeps until the next frame is due. wholeWindow_ links the two: a new
 * frame buffer, an exposure, a resize or a restore sets it, and it stays set until a window update
 * succeeds.
 */
#include "engine/backend/WindowBackend.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/BandPool.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace engine {
namespace {

// Keys without a counterpart become None, which PumpEvents drops. The back key counts as Escape.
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
    // The picture is drawn in software: a GPU context (a software one, without a GPU) would only copy
    // it again, at the cost of a core and tens of megabytes.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Owned from here on, so each return below runs the destructor, which frees what was made and
    // balances the SDL_InitSubSystem above.
    std::unique_ptr<WindowBackend> b(new WindowBackend());
    b->window_ = SDL_CreateWindow(Application::productName.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    SDL_Surface* surface = b->window_ ? SDL_GetWindowSurface(b->window_) : nullptr;
    if (!surface) {
        Debug::LogWarning(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    // The surface may differ from the size asked for, and its real size is the one the engine must
    // use.
    Screen::width = surface->w;
    Screen::height = surface->h;
    return b;
}

WindowBackend::~WindowBackend() {
    SDL_FreeSurface(framePixels_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::Render() {
    // Screenshot calls DrawFrame directly, so it still draws while the window is minimised.
    if (minimised_)
        return;
    DrawFrame();
}

void WindowBackend::DrawFrame() {
    // The surface is made anew after a resize, so it is asked for every frame.
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_)
        return;
    // A surface without area leaves the last usable size in place.
    if (surface_->w > 0 && surface_->h > 0) {
        Screen::width = surface_->w;
        Screen::height = surface_->h;
    }
    if (!frame_ || frame_->width() != Screen::width || frame_->height() != Screen::height) {
        frame_ = std::make_unique<SoftwareTarget>(Screen::width, Screen::height);
        // The old wrapper points into the buffer just released, so it is replaced with it; freeing
        // it does not touch borrowed pixels.
        SDL_FreeSurface(framePixels_);
        framePixels_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame_->painter().pixels()),
                                                          frame_->width(), frame_->height(), 32,
                                                          frame_->width() * 4, SDL_PIXELFORMAT_RGBA32);
        // With blending on, the blit would mix the frame's alpha with what the window showed
        // before.
        if (framePixels_)
            SDL_SetSurfaceBlendMode(framePixels_, SDL_BLENDMODE_NONE);
        wholeWindow_ = true;
    }
    const Uint32 format = surface_->format->format;
    // CopyOut can neither scale nor convert beyond a red and blue swap, so other sizes and formats
    // go through SDL's blit.
    copyInBands_ = surface_->w == frame_->width() && surface_->h == frame_->height() &&
                   (format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_ARGB8888 ||
                    format == SDL_PIXELFORMAT_RGB888);
    // When the whole window is due, the sink is off and everything is copied after drawing,
    // because areas that did not change are needed too.
    if (copyInBands_ && !wholeWindow_)
        frame_->painter().SetBandSink([this](const PixelBox& band) { CopyOut(band); });
    else
        frame_->painter().SetBandSink(nullptr);
    frame_->RenderFrame();
    PixelBox changed = frame_->painter().changed();
    if (wholeWindow_) {
        changed = {0, 0, frame_->width(), frame_->height()};
        if (copyInBands_) {
            constexpr int kRows = 64;
            // Rounding up counts a partial last band: 720 rows give (720 + 63) / 64 = 12 bands,
            // the last covering rows 704 to 719. The bands do not overlap, so their order does not
            // matter.
            BandPool::Run((changed.y1 + kRows - 1) / kRows, [&](int i) {
                CopyOut({0, i * kRows, changed.x1, std::min(changed.y1, (i + 1) * kRows)});
            });
        }
    }
    if (changed.empty() || !framePixels_)
        return;
    SDL_Rect rect{changed.x0, changed.y0, changed.x1 - changed.x0, changed.y1 - changed.y0};
    if (!copyInBands_) {
        // The blit writes the clipped area back into its target rectangle; a copy keeps rect whole
        // for the update below.
        SDL_Rect to = rect;
        if (SDL_BlitSurface(framePixels_, &rect, surface_, &to) != 0)
            return;
    }
    // After a failed update the flag stays as it was, so a whole copy still due is tried again
    // next frame.
    if (SDL_UpdateWindowSurfaceRects(window_, &rect, 1) == 0)
        wholeWindow_ = false;
}

void WindowBackend::CopyOut(const PixelBox& box) {
    const auto* from = reinterpret_cast<const uint32_t*>(frame_->painter().pixels());
    const bool same = surface_->format->format == SDL_PIXELFORMAT_RGBA32;
    const size_t count = static_cast<size_t>(box.x1 - box.x0);
    for (int y = box.y0; y < box.y1; ++y) {
        const uint32_t* src = from + static_cast<size_t>(y) * static_cast<size_t>(frame_->width()) + box.x0;
        // Rows of the window surface are pitch bytes apart, which can be more than width * 4.
        auto* dst =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) +
                                        static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch)) +
            box.x0;
        if (same) {
            std::memcpy(dst, src, count * 4);
            continue;
        }
        // R, G, B, A in byte order to the window's B, G, R, A (or X).
        for (size_t i = 0; i < count; ++i) {
            uint32_t p = src[i];
            // Green and alpha stay while red and blue change places: 0x44332211 keeps 0x44002200,
            // gains 0x110000 and 0x33, and becomes 0x44112233.
            dst[i] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
    }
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
            // SDL counts y down from the top and the engine up from the bottom: at a height of
            // 720, y 100 becomes 620.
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
            // Key repeats are dropped, so a held key queues one press.
            if (KeyCode k = KeyOf(e.key.keysym.sym); k != KeyCode::None && !e.key.repeat)
                Input::QueueKey(k, e.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                wholeWindow_ = true;
                break;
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
                // SDL also reports a restore when a maximised window shrinks back; the check keeps
                // each resume paired with a pause.
                if (minimised_) {
                    minimised_ = false;
                    wholeWindow_ = true;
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
    // The deadline moves by a fixed step, not from the current time, so a late frame shortens the
    // next sleep. At 60 fps a step is about 16.7 ms, and a lag of up to four steps, about 67 ms,
    // is caught up this way.
    nextFrame_ += frame;
    auto now = std::chrono::steady_clock::now();
    if (nextFrame_ > now)
        std::this_thread::sleep_until(nextFrame_);
    else if (now - nextFrame_ > frame * 4)
        nextFrame_ = now; // fell far behind (a breakpoint, a stall): do not race to catch up
}

bool WindowBackend::Screenshot(const std::string& file) {
    // Draws anew so the file shows the scene as it is now, not as the last render phase left it.
    DrawFrame();
    return frame_ && frame_->SavePng(file);
}

} // namespace engine
