#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace Talven::GameCore {

class Content;

// The root component of every live copy spawned through the content registry: it remembers its
// template and sits on the live list until it is killed.
class ILiveContent : public engine::Behaviour {
public:
    // Every live copy, across scenes; emptied at each scene teardown.
    static inline std::vector<engine::Ref<ILiveContent>> all;

    // The template this copy was spawned from; null for an object not spawned by the registry.
    engine::GameObject* original() const { return _original.get(); }

    virtual void Kill();
    virtual void Initialize() {}
    virtual void OnKill() {}

    // Runs the copy's Initialize, then puts it on the live list.
    static void Add(ILiveContent& copy);
    // Kills every live copy; copies already destroyed (or being destroyed) are skipped.
    static void KillEverything();

protected:
    // Takes the copy off the live list.
    void RemoveFromLive();

private:
    friend class Content;
    engine::Ref<engine::GameObject> _original;
    // Where this copy sits on the live list: a busy frame kills hundreds of copies, so leaving it
    // must not search the list.
    std::size_t liveIndex_ = static_cast<std::size_t>(-1);
};

} // namespace Talven::GameCore
