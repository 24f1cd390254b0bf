#pragma once

#include "home/modes/Mode.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class Image;
}

// A mode cell: its picture, drawn grey unless it is the chosen mode, and its lock.
class CellSelectMode final : public engine::Behaviour {
public:
    engine::Material gray;
    engine::Ref<engine::Image> btnIcon;
    engine::Ref<engine::GameObject> imgLock;
    Mode mode;

    void OnEnable() override { SetData(); }
    void SetData();
};
