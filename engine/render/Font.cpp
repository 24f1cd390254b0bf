/*
 * Opens fonts through SDL_ttf on demand and measures text with them, falling back to estimates
 * when no font can be had. Measure and Ascent both go through Get, which starts the library on
 * first use and caches one font per clamped size and weight. A failed start or a failed open turns
 * text off for all later calls, so callers of Get must handle null.
 */
#include "engine/render/Font.h"

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 300;
// Widths kept before the table starts over (labels that count up make new texts every frame).
constexpr size_t kMaxMeasured = 4096;

// tried records that a start was attempted, usable whether fonts may be asked for. Together they
// keep a failure from being retried and logged every frame.
struct FontState {
    bool tried = false;
    bool usable = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    void Close() {
        // Fonts have to be closed before TTF_Quit shuts the library down.
        for (auto& [key, f] : fonts)
            TTF_CloseFont(f);
        fonts.clear();
        if (tried && usable)
            TTF_Quit();
        tried = usable = false;
    }
    // Fonts are closed when the program ends.
    ~FontState() { Close(); }
};

FontState& State() {
    static FontState s;
    return s;
}

bool EnsureInit() {
    auto& s = State();
    if (!s.tried) {
        s.tried = true;
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Debug::LogWarning(std::string("Text disabled: ") + TTF_GetError());
            return false;
        }
        s.usable = true;
    }
    return s.usable;
}

size_t CodePoints(std::string_view utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

} // namespace

std::string Font::path() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("RAILFORT_FONT"); env && *env)
        return env;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TTF_Font* Font::Get(int pixelSize, bool bold) {
    if (!EnsureInit())
        return nullptr;
    // Clamped before the key is made, so sizes 300 and 500 share one font.
    pixelSize = Mathf::Clamp(pixelSize, kMinSize, kMaxSize);
    auto& s = State();
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = s.fonts.find(key); it != s.fonts.end())
        return it->second;
    TTF_Font* f = TTF_OpenFont(path().c_str(), pixelSize);
    if (!f) {
        Debug::LogWarning("Font " + path() + " could not be opened: " + TTF_GetError());
        // Every size uses the same file, so one failure stops further attempts; sizes already open
        // are no longer returned either.
        s.usable = false;
        return nullptr;
    }
    if (bold)
        TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    // The cache owns the font until exit; callers must not close it.
    s.fonts[key] = f;
    return f;
}

Vector2 Font::Measure(std::string_view utf8, int pixelSize, bool bold) {
    if (TTF_Font* f = Get(pixelSize, bold)) {
        // Shaping a line costs microseconds and every label is measured every frame: keep the answers.
        static std::unordered_map<std::string, float> widths;
        std::string key(utf8);
        // The separator keeps text and size apart: without it, "a1" at size 2 and "a" at size 12
        // would both give "a12r".
        key += '\0';
        key += std::to_string(pixelSize);
        key += bold ? 'b' : 'r';
        auto it = widths.find(key);
        if (it == widths.end()) {
            // Cleared before the insert, so the iterator taken from emplace stays valid for the
            // return below.
            if (widths.size() >= kMaxMeasured)
                widths.clear();
            int w = 0, h = 0;
            std::string text(utf8);
            // Empty text or a failed measurement is stored as width 0, while the height still
            // comes from the font.
            if (text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0)
                w = 0;
            it = widths.emplace(std::move(key), static_cast<float>(w)).first;
        }
        return {it->second, static_cast<float>(TTF_FontHeight(f))};
    }
    float size = static_cast<float>(Mathf::Clamp(pixelSize, kMinSize, kMaxSize));
    // Estimate without a font: four characters at size 20 give 48 by 23.4.
    return {size * 0.6f * static_cast<float>(CodePoints(utf8)), size * 1.17f};
}

float Font::Ascent(int pixelSize, bool bold) {
    if (TTF_Font* f = Get(pixelSize, bold))
        return static_cast<float>(TTF_FontAscent(f));
    // Estimated the same way: size 20 gives 18.6.
    return static_cast<float>(Mathf::Clamp(pixelSize, kMinSize, kMaxSize)) * 0.93f;
}

} // namespace engine
