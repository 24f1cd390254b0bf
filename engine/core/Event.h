#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// A listener's identity: the target object and the member function, compared byte for byte, or the
// token a lambda listener was given.
struct ListenerKey {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    uint64_t token = 0;
    bool operator==(const ListenerKey&) const = default;
};

// An ordered multicast event. Persistent listeners come with the data (templates, scene set-up) and
// survive RemoveAllListeners; runtime listeners are added by code. Adding or removing during Invoke
// is safe: Invoke calls the listeners present when it began, skipping any removed since. Listeners
// whose target engine object has been destroyed are skipped.
template <class... Args> class Event {
public:
    using Token = uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class T> void AddListener(T* target, void (T::*method)(Args...)) {
        Add(
            MakeKey(target, method), Alive(target), [target, method](Args... a) { (target->*method)(a...); },
            false);
    }
    template <class T> void RemoveListener(T* target, void (T::*method)(Args...)) {
        Remove(MakeKey(target, method));
    }
    // Listener without an identity of its own: keep the token to remove it.
    Token AddListener(std::function<void(Args...)> fn) { return AddToken(std::move(fn), false); }
    void RemoveListener(Token token) { Remove(ListenerKey{nullptr, {}, token}); }

    template <class T> void AddPersistentListener(T* target, void (T::*method)(Args...)) {
        Add(
            MakeKey(target, method), Alive(target), [target, method](Args... a) { (target->*method)(a...); },
            true);
    }
    Token AddPersistentListener(std::function<void(Args...)> fn) { return AddToken(std::move(fn), true); }

    // Removes every runtime listener; persistent ones stay.
    void RemoveAllListeners() {
        for (auto& l : listeners_)
            if (!l->persistent)
                l->removed = true;
        std::erase_if(listeners_, [](const auto& l) { return l->removed; });
    }
    void RemovePersistentListeners() {
        for (auto& l : listeners_)
            l->removed = true;
        listeners_.clear();
    }

    void Invoke(Args... args) {
        if (listeners_.empty())
            return;
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (l->removed || !l->alive())
                continue;
            l->fn(args...);
        }
    }

    size_t GetListenerCount() const { return listeners_.size(); }
    size_t GetRuntimeListenerCount() const {
        size_t n = 0;
        for (auto& l : listeners_)
            n += l->persistent ? 0 : 1;
        return n;
    }

private:
    struct Listener {
        ListenerKey key;
        std::function<bool()> alive;
        std::function<void(Args...)> fn;
        bool persistent = false;
        bool removed = false;
    };

    template <class T, class M> static ListenerKey MakeKey(T* target, M method) {
        static_assert(sizeof(M) <= sizeof(ListenerKey::method));
        ListenerKey k;
        k.target = target;
        std::memcpy(k.method.data(), &method, sizeof(M));
        return k;
    }

    template <class T> static std::function<bool()> Alive(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            const Object* o = target;
            uint32_t slot = o->slot(), gen = o->generation();
            return [slot, gen] {
                return Object::IsAlive(slot, gen);
            };
        } else {
            return [] {
                return true;
            };
        }
    }

    Token AddToken(std::function<void(Args...)> fn, bool persistent) {
        Token t = ++nextToken_;
        Add(
            ListenerKey{nullptr, {}, t}, [] { return true; }, std::move(fn), persistent);
        return t;
    }

    void Add(ListenerKey key, std::function<bool()> alive, std::function<void(Args...)> fn, bool persistent) {
        auto l = std::make_shared<Listener>();
        l->key = key;
        l->alive = std::move(alive);
        l->fn = std::move(fn);
        l->persistent = persistent;
        listeners_.push_back(std::move(l));
    }

    void Remove(const ListenerKey& key) {
        for (auto& l : listeners_)
            if (l->key == key)
                l->removed = true;
        std::erase_if(listeners_, [](const auto& l) { return l->removed; });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    Token nextToken_ = 0;
};

} // namespace engine
