/*
 * Keeps SVG documents in memory and turns them into pixels at whatever size is asked for. Read
 * stores the text and settles the natural size, from the root element if that is plain enough,
 * otherwise by having SDL_image render the picture once. Rasterise later parses the stored text
 * again on each call and scales from that natural size, so it relies on Read having set both sides
 * above zero.
 */
#include "engine/render/SvgArt.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace engine {
namespace {

// Takes over `loaded` and frees it on every return after the null check. Null gives null, so the
// result of an SDL_image call can be passed in directly.
std::shared_ptr<SpriteImage> ToImage(SDL_Surface* loaded) {
    if (!loaded)
        return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return nullptr;
    auto image = std::make_shared<SpriteImage>();
    image->width = rgba->w;
    image->height = rgba->h;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    image->rgba.resize(row * static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(image->rgba.data() + static_cast<size_t>(y) * row,
                   static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, row);
    SDL_FreeSurface(rgba);
    return image;
}

// The value of one attribute of the root element, when it is there.
std::optional<std::string_view> Attribute(std::string_view root, std::string_view name) {
    // The name may also turn up inside another one, so the search goes on until a match follows
    // white space and leads to '='. For "width", the hit in "stroke-width" is passed over because
    // '-' precedes it.
    for (size_t at = root.find(name); at != std::string_view::npos; at = root.find(name, at + 1)) {
        const bool named = at > 0 && std::isspace(static_cast<unsigned char>(root[at - 1]));
        size_t eq = at + name.size();
        while (eq < root.size() && std::isspace(static_cast<unsigned char>(root[eq])))
            ++eq;
        if (!named || eq + 1 >= root.size() || root[eq] != '=')
            continue;
        size_t open = eq + 1;
        while (open < root.size() && std::isspace(static_cast<unsigned char>(root[open])))
            ++open;
        if (open >= root.size() || (root[open] != '"' && root[open] != '\''))
            return std::nullopt;
        // Only the same kind of quote closes the value, so the other kind may appear inside it.
        const size_t close = root.find(root[open], open + 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        // The result is a view into the document, which must outlive it.
        return root.substr(open + 1, close - open - 1);
    }
    return std::nullopt;
}

// Leading number of `text`, skipping spaces and commas before it; `text` moves past it.
std::optional<double> Number(std::string_view& text) {
    while (!text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) || text.front() == ','))
        text.remove_prefix(1);
    double value = 0;
    // from_chars reads a '.' as the decimal point whatever the locale, so the same file gives the
    // same size everywhere.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc())
        return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

// A length in plain SVG pixels ("120" or "120px"); other units are left to the full parser.
std::optional<double> Length(std::optional<std::string_view> attribute) {
    if (!attribute)
        return std::nullopt;
    std::string_view text = *attribute;
    auto value = Number(text);
    // "120px" leaves "px" and is accepted; "100%" leaves "%" and gives nothing.
    if (!value || !(text.empty() || text == "px"))
        return std::nullopt;
    return value;
}

// The natural size as the rasteriser gives it (width and height, else the viewBox's), read off the
// root element alone: rasterising the whole picture just to learn its size made start-up slow.
bool NaturalSize(const std::string& document, int& width, int& height) {
    const size_t start = document.find("<svg");
    const size_t end = start == std::string::npos ? start : document.find('>', start);
    if (end == std::string::npos)
        return false;
    const std::string_view root(document.data() + start, end - start);
    auto w = Length(Attribute(root, "width")), h = Length(Attribute(root, "height"));
    if (!w || !h) {
        auto box = Attribute(root, "viewBox");
        // The viewBox stands in only when both attributes are absent. If one is there but is not a
        // plain pixel length, the size is left to the full parser.
        if (!box || Attribute(root, "width") || Attribute(root, "height"))
            return false;
        std::string_view text = *box;
        // Each call consumes its number, so the order matters: "0 0 64 32" gives x 0, y 0, width
        // 64 and height 32.
        auto x = Number(text), y = Number(text);
        w = Number(text);
        h = Number(text);
        if (!x || !y || !w || !h)
            return false;
    }
    // Phrased as a negation so that a NaN, which from_chars accepts, is refused too.
    if (!(*w > 0 && *h > 0 && *w <= SvgArt::kMaxSide && *h <= SvgArt::kMaxSide))
        return false;
    // Rounded up so that a fraction of a pixel is not cut off: 63.2 becomes 64. As kMaxSide is
    // whole, this cannot exceed it.
    width = static_cast<int>(std::ceil(*w));
    height = static_cast<int>(std::ceil(*h));
    return true;
}

} // namespace

std::shared_ptr<const SvgArt> SvgArt::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "could not be read";
        return nullptr;
    }
    // The stream was opened at its end, so the position is the file's length; it has to be rewound
    // before reading.
    if (in.tellg() <= 0) {
        error = "is empty";
        return nullptr;
    }
    in.seekg(0);
    auto art = std::make_shared<SvgArt>();
    art->document_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The stream reads straight from document_ without a copy, so the text must stay unchanged
    // until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(art->document_.data(), static_cast<int>(art->document_.size()));
    if (!rw || !IMG_isSVG(rw)) {
        if (rw)
            SDL_RWclose(rw);
        error = "is not an SVG document";
        return nullptr;
    }
    if (NaturalSize(art->document_, art->width_, art->height_)) {
        SDL_RWclose(rw);
        return art;
    }
    // IMG_isSVG put the stream back to where it was, so the same one can be loaded here. Loading
    // does not close it.
    SDL_Surface* natural = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!natural) {
        error = std::string("could not be read: ") + IMG_GetError();
        return nullptr;
    }
    art->width_ = natural->w;
    art->height_ = natural->h;
    SDL_FreeSurface(natural);
    if (art->width_ <= 0 || art->height_ <= 0 || art->width_ > kMaxSide || art->height_ > kMaxSide) {
        error = "has an unusable size";
        return nullptr;
    }
    return art;
}

std::shared_ptr<const SpriteImage> SvgArt::Rasterise(int width, int height) const {
    if (width <= 0 || height <= 0)
        return nullptr;
    // The larger of the two scales covers both sides; the other side is sampled down when drawn.
    double scale = std::max(static_cast<double>(width) / width_, static_cast<double>(height) / height_);
    // A 64x32 picture asked for at 100x100 has scales 1.5625 and 3.125; the larger gives 200x100.
    // Callers must therefore take the size from the returned image, not from their request.
    int w = static_cast<int>(std::lround(width_ * scale)), h = static_cast<int>(std::lround(height_ * scale));
    // A long, thin picture can scale far beyond the requested size, so both sides are limited
    // again here.
    w = std::clamp(w, 1, kMaxSide);
    h = std::clamp(h, 1, kMaxSide);
    SDL_RWops* rw = SDL_RWFromConstMem(document_.data(), static_cast<int>(document_.size()));
    if (!rw)
        return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    // ToImage frees the surface and turns a failed render into null.
    return ToImage(s);
}

} // namespace engine
