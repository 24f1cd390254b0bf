#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

// An orthographic view of the world looking down +z. Screen points are pixels with y up from the
// bottom edge; viewport points run 0 to 1; z is the distance in front of the camera.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    bool orthographic() const { return true; }
    // The screen's width over its height unless set; ResetAspect goes back to that.
    float aspect() const;
    void SetAspect(float a) { aspectOverride_ = a; }
    void ResetAspect() { aspectOverride_ = 0.f; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float v) { nearClipPlane_ = v; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float v) { farClipPlane_ = v; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    // Bit per object layer; only those layers are drawn by this camera.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int m) { cullingMask_ = m; }
    // Cameras draw in increasing depth; the first clears the frame to its background colour.
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    // Whether a later camera clears what the earlier ones drew (a UI camera does not).
    bool clearsToColor() const { return clearsToColor_; }
    void SetClearsToColor(bool v) { clearsToColor_ = v; }

    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The enabled camera tagged "MainCamera", else null.
    static Camera* main();
    // Enabled cameras of active objects, by depth then creation.
    static std::vector<Camera*> allCameras();

    std::string DumpInfo() const override;

private:
    float orthographicSize_ = 5.f;
    float aspectOverride_ = 0.f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.f;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.f};
    int cullingMask_ = ~0;
    float depth_ = 0.f;
    bool clearsToColor_ = true;
    uint64_t creationIndex_;
};

} // namespace engine
