/*
 * Converts points between world, viewport and screen space for an orthographic view, and keeps a
 * registry of living cameras. Screen conversions go through viewport space, so the view's size and
 * aspect enter in just one pair of methods. Constructors and destructors maintain the registry,
 * from which allCameras picks and orders the usable cameras and main takes the first tagged one.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace engine {
namespace {

// Numbers are not reused, so the registry's key order is creation order.
uint64_t gNextCamera = 0;

// Outlives every object, since objects may still be destroyed during static destruction.
std::map<uint64_t, Camera*>& Live() {
    // Allocated and deliberately not freed, so a camera destroyed late can still erase itself.
    static auto* live = new std::map<uint64_t, Camera*>();
    return *live;
}

} // namespace

Camera::Camera() : creationIndex_(++gNextCamera) {
    Live()[creationIndex_] = this;
}

Camera::~Camera() {
    Live().erase(creationIndex_);
}

float Camera::aspect() const {
    // Zero or less means no override, which is how ResetAspect returns to the screen's shape.
    if (aspectOverride_ > 0.f)
        return aspectOverride_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

int Camera::pixelWidth() const {
    return Screen::width;
}

int Camera::pixelHeight() const {
    return Screen::height;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    Vector3 local = t.InverseTransformDirection(world - t.position());
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    // With size 5 and aspect 2 the view is 20 wide and 10 high, so a point 5 right and 2.5 up of
    // the camera gives 0.75, 0.75. Depth passes through unscaled.
    return {0.5f + local.x / (2.f * halfW), 0.5f + local.y / (2.f * halfH), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform& t = transform();
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    // Exact inverse of WorldToViewportPoint: with the same view, 0.75 across becomes 5 units
    // right. v.z must hold the wanted distance in front of the camera.
    Vector3 local{(v.x - 0.5f) * 2.f * halfW, (v.y - 0.5f) * 2.f * halfH, v.z};
    return t.position() + t.TransformDirection(local);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Camera* Camera::main() {
    // If several cameras carry the tag, the lowest depth wins, then the oldest.
    for (Camera* c : allCameras())
        if (c->gameObject().CompareTag("MainCamera"))
            return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (auto& [index, c] : Live())
        if (c->enabled() && c->gameObject().activeInHierarchy())
            out.push_back(c);
    // The list arrives in creation order and the sort is stable, so cameras of equal depth keep
    // that order.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth_ < b->depth_; });
    return out;
}

std::string Camera::DumpInfo() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "ortho=%g depth=%g", orthographicSize_, depth_);
    return buf;
}

} // namespace engine
