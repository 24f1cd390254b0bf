#pragma once

#include "framework/content/Item.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolLife.h"

// The airstrike plane of the Plane card: flies across along its right axis and drops a line of
// bombs at its drop point, then goes back to its pool.
class PlaneControler : public Mirel_Game::Item {
public:
    float speed = 0.f;
    // The drop point under the plane.
    engine::Ref<engine::Transform> Target;

    // Bombs this flight has dropped so far.
    int bombsDropped() const { return bombsDropped_; }

    void OnEnable() override;
    void Update() override;
    std::string DumpInfo() const override;

private:
    engine::Routine ShootPlane();

    // The last bomb of the run, by its spawn: once it has fallen and been reused by a later plane,
    // it is not this plane's to end.
    engine::PoolLife lastBomb_;
    int bombsDropped_ = 0;
    bool mirrorPending_ = false;
};
