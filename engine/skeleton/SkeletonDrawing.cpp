/*
 * Turns a posed skeleton into one painter quad for each slot that shows an attachment. A corner
 * travels from the attachment to its bone, on to skeleton space, through the object's transform to
 * the world and through toScreen to the screen. World transforms of the bones must therefore be up
 * to date before the call.
 */
#include "engine/skeleton/SkeletonDrawing.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

#include <cmath>

namespace engine {

void DrawSkeleton(const skeletal::Skeleton& skeleton, const Transform& transform,
                  const std::function<Vector2(Vector3)>& toScreen, Painter& painter, Color tint,
                  const Material& material) {
    for (const auto& slot : skeleton.slots()) {
        const skeletal::Attachment* a = skeleton.AttachmentOf(slot);
        if (!a)
            continue;
        const skeletal::Bone& bone = skeleton.bones()[slot.data->bone];
        const float r = a->rotation * Mathf::Deg2Rad;
        const float cs = std::cos(r), sn = std::sin(r);
        const float hw = a->width / 2.f, hh = a->height / 2.f;
        // Bottom-left, top-left, top-right, bottom-right, around the attachment's centre.
        const Vector2 corners[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
        Quad quad;
        for (int i = 0; i < 4; ++i) {
            // Rotates the corner about the attachment's centre, then moves it by the offset in
            // bone space. At 90 degrees the bottom-left corner (-hw, -hh) lands at (x + hh, y -
            // hw).
            Vector2 local{a->x + corners[i].x * cs - corners[i].y * sn,
                          a->y + corners[i].x * sn + corners[i].y * cs};
            Vector2 inSkeleton = bone.LocalToWorld(local);
            quad[i] = toScreen(transform.TransformPoint({inSkeleton.x, inSkeleton.y, 0.f}));
        }
        const Sprite* sprite = a->sprite.empty() ? nullptr : SpriteLibrary::Get(a->sprite);
        Color color = a->color * slot.color * tint * material.color;
        painter.DrawSprite(sprite, quad, color, material.mainTextureOffset, material.grayscale);
    }
}

} // namespace engine
