#pragma once

#include "framework/content/Content.h"
#include "framework/content/Item.h"

#include "profile/ItemID.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <unordered_map>

namespace Talven::GameCore {

// The game's registry: pooled templates are spawned from their object pool, others cloned. The
// template "ContentPoolable" builds one over the template list of "Manager/Content", in order.
class ContentPoolable : public Content {
public:
    using Content::Emit;

    // Indexes the templates by name and by the id of their Item (the first in order wins).
    void Initialize() override;
    engine::GameObject* Spawn(engine::GameObject& original) override;

    // A live copy of the template that carries the id. Null, with an error logged, for an id that
    // no template carries.
    static Mirel_Game::Item* Emit(ItemID id);

private:
    std::unordered_map<ItemID, engine::Ref<engine::GameObject>> byId;
};

} // namespace Talven::GameCore
