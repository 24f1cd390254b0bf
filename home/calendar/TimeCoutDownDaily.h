#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Text;
}
struct ScheduleTask;

// The time left until the next calendar day, under the next cell.
class TimeCoutDownDaily final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textTime;
    std::shared_ptr<ScheduleTask> scheduleTask;

    void OnEnable() override;
    void Update() override;
};
