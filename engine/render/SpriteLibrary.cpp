/*
 * Builds a sprite the first time its path is asked for and keeps it in a cache, so later calls
 * return the same pointer. Get layers its sources: built-in defaults, then the table entry, then
 * the SVG or PNG, with later ones overriding earlier ones. A picture that fails to load is logged
 * and leaves a placeholder instead of making Get fail. Add writes to the same cache, so a sprite
 * registered there is found before any file is looked for.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/PngCodec.h"
#include "engine/render/SvgArt.h"
#include "engine/render/SvgRasterCache.h"

#include <map>
#include <memory>

namespace engine {
namespace {

// std::less<> lets Get search with a string_view without building a string first.
std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> cache;
    return cache;
}

std::shared_ptr<const SpriteImage> LoadPng(const std::string& file) {
    std::string error;
    auto image = PngCodec::Read(file, error);
    if (!image)
        Debug::LogWarning("Sprite image " + file + " " + error);
    return image;
}

std::shared_ptr<const SvgArt> LoadSvg(const std::string& file) {
    std::string error;
    auto art = SvgArt::Read(file, error);
    if (!art)
        Debug::LogWarning("Sprite image " + file + " " + error);
    return art;
}

float Number(const nlohmann::json& j, float fallback) {
    return j.is_number() ? j.get<float>() : fallback;
}

// Each field is checked by itself, so one of the wrong type keeps its default and the rest still
// apply. A size of [64, "x"] gives 64 by 100.
void ApplyTableEntry(Sprite& s, const nlohmann::json& e) {
    if (!e.is_object())
        return;
    if (auto it = e.find("size"); it != e.end() && it->is_array() && it->size() == 2)
        s.size = {Number((*it)[0], s.size.x), Number((*it)[1], s.size.y)};
    if (auto it = e.find("color"); it != e.end() && it->is_string())
        if (auto c = Color::FromHex(it->get<std::string>()))
            s.color = *c;
    if (auto it = e.find("shape"); it != e.end() && it->is_string())
        s.shape = SpriteLibrary::ParseShape(it->get<std::string>());
    if (auto it = e.find("label"); it != e.end() && it->is_string())
        s.label = it->get<std::string>();
    if (auto it = e.find("pivot"); it != e.end() && it->is_array() && it->size() == 2)
        s.pivot = {Number((*it)[0], 0.5f), Number((*it)[1], 0.5f)};
    // Zero and negative values are refused because Sprite::bounds divides by this.
    if (auto it = e.find("pixelsPerUnit"); it != e.end() && Number(*it, 0.f) > 0.f)
        s.pixelsPerUnit = it->get<float>();
}

} // namespace

SpriteShape SpriteLibrary::ParseShape(std::string_view shape) {
    if (shape == "circle")
        return SpriteShape::Circle;
    if (shape == "triangle")
        return SpriteShape::Triangle;
    if (shape == "diamond")
        return SpriteShape::Diamond;
    return SpriteShape::Rect;
}

const Sprite* SpriteLibrary::Get(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        return it->second.get();
    if (path.empty())
        return nullptr;

    const nlohmann::json* table = Resources::LoadJson("Manager/SpriteManager");
    const nlohmann::json* entry = nullptr;
    if (table && table->is_object())
        if (auto it = table->find("sprites"); it != table->end() && it->is_object())
            if (auto e = it->find(std::string(path)); e != it->end())
                entry = &*e;
    auto svg = Resources::Locate(path, ".svg");
    auto png = Resources::Locate(path, ".png");
    // A miss is not cached, so the next call for the same path searches again.
    if (!entry && !svg && !png)
        return nullptr;

    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::string(path);
    // The default label is the last part of the path, "AR_36" for "Sprite/Gun/AR_36"; the table
    // may replace it just below.
    auto slash = path.rfind('/');
    sprite->label = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (entry)
        ApplyTableEntry(*sprite, *entry);
    // Must come after the table entry, since the SVG's own size replaces the one given there.
    if (svg)
        if ((sprite->svg = LoadSvg(svg->string())))
            sprite->size = {static_cast<float>(sprite->svg->width()),
                            static_cast<float>(sprite->svg->height())};
    // The PNG also serves when an SVG exists but could not be read. Here a size in the table wins:
    // a 200x100 PNG with size [50, 50] stays 50x50.
    if (png && !sprite->svg) {
        sprite->image = LoadPng(png->string());
        if (sprite->image && !(entry && entry->contains("size")))
            sprite->size = {static_cast<float>(sprite->image->width),
                            static_cast<float>(sprite->image->height)};
    }
    const Sprite* raw = sprite.get();
    cache.emplace(std::string(path), std::move(sprite));
    return raw;
}

const Sprite* SpriteLibrary::Add(Sprite sprite) {
    auto& slot = Cache()[sprite.name];
    // Assigning into the existing object keeps its address, so pointers handed out earlier stay
    // valid and show the new picture.
    if (slot)
        *slot = std::move(sprite);
    else
        slot = std::make_unique<Sprite>(std::move(sprite));
    return slot.get();
}

// Destroys the sprites themselves, so pointers from Get and Add must not be used afterwards.
void SpriteLibrary::Reset() {
    SvgRasterCache::Clear();
    Cache().clear();
}

} // namespace engine
