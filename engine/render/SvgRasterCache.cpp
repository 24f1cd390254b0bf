/*
 * Hands out rasterised SVG art, making a new image only when none of the art's kept ones is close
 * enough in scale. One process-wide State holds the images by document, their total size and a
 * tick that stands in for time. Get raises the tick, searches, rasterises on a miss and then
 * evicts. The byte total must follow each image added or dropped, since eviction goes by it alone.
 */
#include "engine/render/SvgRasterCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Raster {
    float scale;
    std::shared_ptr<const SpriteImage> image;
    uint64_t lastUsed;
};

struct Kept {
    // Held so that a new document never takes the address of one still keyed here.
    std::shared_ptr<const SvgArt> art;
    std::vector<Raster> rasters;
};

struct State {
    std::unordered_map<const SvgArt*, Kept> entries;
    size_t bytes = 0;
    uint64_t tick = 0;
};

State& Cache() {
    static State state;
    return state;
}

size_t BytesOf(const SpriteImage& image) {
    return image.rgba.size();
}

// Rescans all rasters for the lowest tick on each round, and drops the document too when its last
// raster goes. `keep` is passed over, so a single image larger than the budget still stays.
void Evict(State& s, const SpriteImage* keep) {
    while (s.bytes > SvgRasterCache::kMaxBytes) {
        auto owner = s.entries.end();
        size_t index = 0;
        for (auto it = s.entries.begin(); it != s.entries.end(); ++it)
            for (size_t i = 0; i < it->second.rasters.size(); ++i) {
                const Raster& r = it->second.rasters[i];
                if (r.image.get() != keep &&
                    (owner == s.entries.end() || r.lastUsed < owner->second.rasters[index].lastUsed)) {
                    owner = it;
                    index = i;
                }
            }
        if (owner == s.entries.end())
            return;
        auto& rasters = owner->second.rasters;
        s.bytes -= BytesOf(*rasters[index].image);
        rasters.erase(rasters.begin() + static_cast<std::ptrdiff_t>(index));
        if (rasters.empty())
            s.entries.erase(owner);
    }
}

} // namespace

std::shared_ptr<const SpriteImage> SvgRasterCache::Get(const std::shared_ptr<const SvgArt>& art, float width,
                                                       float height) {
    // lround takes 0.5 up to 1, so a size that passes asks for at least one pixel each way.
    if (!art || !std::isfinite(width) || !std::isfinite(height) || width < 0.5f || height < 0.5f)
        return nullptr;
    // The larger ratio makes the picture cover both sides: 100 x 50 art drawn at 200 x 200 gives
    // max(2, 4) = 4.
    float scale =
        std::max(width / static_cast<float>(art->width()), height / static_cast<float>(art->height()));
    State& s = Cache();
    ++s.tick;
    Kept& kept = s.entries[art.get()];
    kept.art = art;
    // For a wanted scale of 2, a kept raster from 1.8 to 2.3 will do.
    for (Raster& r : kept.rasters)
        if (r.scale >= scale * kReuseBelow && r.scale <= scale * kReuseAbove) {
            r.lastUsed = s.tick;
            return r.image;
        }
    auto image = art->Rasterise(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    if (image) {
        kept.rasters.push_back({scale, image, s.tick});
        s.bytes += BytesOf(*image);
    }
    Evict(s, image.get());
    return image;
}

size_t SvgRasterCache::bytes() {
    return Cache().bytes;
}

void SvgRasterCache::Clear() {
    Cache() = State{};
}

} // namespace engine
