#pragma once

#include <memory>

namespace engine {

class Component;
class GameObject;

// What is left of destroyed objects that the engine still has to name: a collider whose contacts
// owe their exits keeps its memory, and its object's, until those exits went out. Handles to the
// remains read null like those of any destroyed object; only the engine reaches them.
class Remains final {
public:
    // Keeps `c`, and its object should that go too, when they are deleted, until Release(c).
    static void Hold(Component& c);
    static void Release(Component& c);

    // For the code that deletes: takes what is held instead of letting it go. True when taken.
    static bool Keep(std::unique_ptr<GameObject>& go);
    static bool Keep(std::unique_ptr<Component>& c);

private:
    static void Retire(Component& c);
};

} // namespace engine
