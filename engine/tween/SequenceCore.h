#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

// A timeline of child tweens and callbacks, each at its own start time.
class SequenceCore final : public TweenCore {
public:
    void Place(std::shared_ptr<TweenCore> tween, double at);
    void PlaceCallback(double at, std::function<void()> fn);
    void Extend(double seconds) { duration = static_cast<float>(duration + seconds); }
    double lastStart() const { return lastStart_; }

protected:
    void ApplyAt(double pos, bool forward) override;
    void OnLoopStart() override;

private:
    struct Item {
        std::shared_ptr<TweenCore> tween;
        double start;
    };
    struct Callback {
        double at;
        std::function<void()> fn;
        bool fired = false;
    };
    std::vector<Item> items_;
    std::vector<Callback> callbacks_; // kept in time order
    double lastStart_ = 0.0;
};

} // namespace engine::detail
