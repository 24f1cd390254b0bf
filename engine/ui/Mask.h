#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Clips what lies under it (scroll views) to its own rectangle, for drawing and for the pointer.
class Mask : public Behaviour {
public:
    // Whether the object's own graphic is drawn (it clips either way).
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

private:
    bool showMaskGraphic_ = true;
};

} // namespace engine
