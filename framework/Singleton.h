#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

// The base of the single-instance managers: the first copy that wakes is registered; until one
// has, Instance looks the manager up in the loaded scenes. T is the manager's own type (or the
// shared base of a family of managers that should have one registered copy between them).
template <class T> class Singleton : public engine::Behaviour {
public:
    // May be null when no manager of type T exists. Searches again on every call while none is found.
    static T* Instance() {
        if (instance)
            return instance.get();
        instance = engine::FindObjectOfType<T>();
        if (!instance)
            instance = FindObjectOfTypeInScene();
        return instance.get();
    }

    static bool HasInstance() { return static_cast<bool>(instance); }

    void Awake() override {
        if (instance)
            return;
        instance = static_cast<T*>(this);
    }

    void OnDestroy() override { Destroy(); }

protected:
    void Destroy() {
        if (instance.get() == static_cast<T*>(this))
            instance = nullptr;
    }
    // The member above hides the engine's free functions of that name in every manager.
    static void Destroy(engine::GameObject* go) { engine::Destroy(go); }
    static void Destroy(engine::Component* c) { engine::Destroy(c); }

private:
    // Unlike the engine's search, this one sees inactive objects, but only in the active scene.
    static T* FindObjectOfTypeInScene() {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        if (!scene)
            return nullptr;
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (T* found = root->GetComponentInChildren<T>(true))
                return found;
        return nullptr;
    }

    static inline engine::Ref<T> instance;
};
