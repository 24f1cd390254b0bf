#pragma once

#include <algorithm>
#include <any>
#include <cstddef>
#include <functional>
#include <iterator>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Collection operations shared by the game's collection class and the content library's copy of
// it; the two differ only in the random source their draws use (Draw::RandomInt).
template <class Draw> class CollectionOps {
public:
    template <class R> using Value = std::ranges::range_value_t<R>;

    // A dictionary-like type: ordered or hashed maps of the standard library.
    template <class M> static constexpr bool IsDictionary = requires {
        typename M::key_type;
        typename M::mapped_type;
    };

    static int RandomInt(int min, int max) { return Draw::RandomInt(min, max); }

    // Nothing for an empty collection (and no draw); else an element, each equally likely.
    template <std::ranges::forward_range R> static Value<R> GetRandom(const R& c) {
        auto n = static_cast<int>(std::ranges::distance(c));
        if (n == 0)
            return Value<R>{};
        return *std::ranges::next(std::ranges::begin(c), RandomInt(0, n));
    }

    // `count` distinct elements in collection order; the whole collection when count reaches its size.
    template <std::ranges::forward_range R> static std::vector<Value<R>> GetRandom(const R& c, int count) {
        std::vector<Value<R>> items(std::ranges::begin(c), std::ranges::end(c));
        int n = static_cast<int>(items.size());
        if (n == 0 || count <= 0)
            return {};
        if (count == 1)
            return {items[RandomInt(0, n)]};
        if (count >= n)
            return items;
        std::vector<bool> flagged(n, false);
        for (int picked = 0; picked < count;) {
            int i = RandomInt(0, n);
            if (!flagged[i]) {
                flagged[i] = true;
                ++picked;
            }
        }
        std::vector<Value<R>> out;
        for (int i = 0; i < n; ++i)
            if (flagged[i])
                out.push_back(items[i]);
        return out;
    }

    // An absent collection gives nothing and makes no draw.
    template <std::ranges::forward_range R> static Value<R> GetRandom(const R* c) {
        return c ? GetRandom(*c) : Value<R>{};
    }
    template <std::ranges::forward_range R> static std::vector<Value<R>> GetRandom(const R* c, int count) {
        return c ? GetRandom(*c, count) : std::vector<Value<R>>{};
    }

    // A new list in a random order in which every element leaves its place (for two or more).
    template <std::ranges::forward_range R>
    requires(!IsDictionary<R>) static std::vector<Value<R>> Unsort(const R& c) {
        return UnsortWith(c, [](int k) { return RandomInt(0, k); });
    }
    // A new dictionary of the same pairs, added in the order of the same permutation. (The standard
    // maps iterate in their own order, so the order shows only in an insertion-ordered type.)
    template <class M>
    requires IsDictionary<M>
    static M Unsort(const M& dictionary) {
        return AddInOrder<M>(UnsortWith(dictionary, [](int k) { return RandomInt(0, k); }));
    }

    template <std::ranges::forward_range R> static std::vector<Value<R>> Swap(const R& c, int from, int to) {
        std::vector<Value<R>> out(std::ranges::begin(c), std::ranges::end(c));
        CheckIndex(out.size(), from);
        CheckIndex(out.size(), to);
        std::swap(out[from], out[to]);
        return out;
    }
    template <std::ranges::forward_range R> static std::vector<Value<R>> Swap(const R* c, int from, int to) {
        return Swap(Require(c), from, to);
    }

    template <std::ranges::forward_range R>
    requires(!IsDictionary<R>) static Value<R> Get(const R& c, int index) {
        auto n = static_cast<int>(std::ranges::distance(c));
        if (index < 0 || index >= n)
            return Value<R>{};
        return *std::ranges::next(std::ranges::begin(c), index);
    }
    template <std::ranges::forward_range R>
    requires(!IsDictionary<R>) static Value<R> Get(const R* c, int index) { return Get(Require(c), index); }

    template <std::ranges::forward_range R, class T> static int IndexOf(const R& array, const T& value) {
        if (std::ranges::empty(array))
            throw std::invalid_argument("Array is null or empty");
        int i = 0;
        for (const auto& e : array) {
            if (e == value)
                return i;
            ++i;
        }
        return -1;
    }
    template <std::ranges::forward_range R, class T> static int IndexOf(const R* array, const T& value) {
        if (!array)
            throw std::invalid_argument("Array is null or empty");
        return IndexOf(*array, value);
    }

    template <std::ranges::input_range R, class P> static int Count(const R& c, P&& predicate) {
        int n = 0;
        for (const auto& e : c)
            if (std::invoke(predicate, e))
                ++n;
        return n;
    }
    // 0 for an absent collection.
    template <std::ranges::input_range R, class P> static int Count(const R* c, P&& predicate) {
        return c ? Count(*c, std::forward<P>(predicate)) : 0;
    }

    // The first element with the largest key (an int or a float key); nothing when no key beats the
    // start value (the lowest int, or -2^31 for floats).
    template <std::ranges::input_range R, class K> static Value<R> GetMax(const R& c, K&& key) {
        using Key = std::decay_t<std::invoke_result_t<K&, const Value<R>&>>;
        Key best = std::is_integral_v<Key> ? static_cast<Key>(std::numeric_limits<int>::min())
                                           : static_cast<Key>(-2147483648.0f);
        Value<R> chosen{};
        for (const auto& e : c) {
            Key k = std::invoke(key, e);
            if (k > best) {
                best = k;
                chosen = e;
            }
        }
        return chosen;
    }

    // The first element with the smallest key; nothing when no key is below the start value (the
    // highest int, or the largest float).
    template <std::ranges::input_range R, class K> static Value<R> GetMin(const R& c, K&& key) {
        using Key = std::decay_t<std::invoke_result_t<K&, const Value<R>&>>;
        Key best = std::is_integral_v<Key> ? static_cast<Key>(std::numeric_limits<int>::max())
                                           : static_cast<Key>(std::numeric_limits<float>::max());
        Value<R> chosen{};
        for (const auto& e : c) {
            Key k = std::invoke(key, e);
            if (k < best) {
                best = k;
                chosen = e;
            }
        }
        return chosen;
    }

    template <class M>
    requires IsDictionary<M>
    static typename M::mapped_type Get(const M& dictionary, const typename M::key_type& key) {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? typename M::mapped_type{} : it->second;
    }

    template <class M>
    requires IsDictionary<M>
    static typename M::mapped_type& GetAndAdd(M& dictionary, const typename M::key_type& key) {
        return dictionary.try_emplace(key).first->second;
    }

    template <class M>
    requires IsDictionary<M>
    static void Set(M& dictionary, const typename M::key_type& key, typename M::mapped_type value) {
        dictionary.insert_or_assign(key, std::move(value));
    }

    template <class M, class S>
    requires IsDictionary<M> && IsDictionary<S>
    static void AddPairs(M& target, const S& source) {
        for (const auto& [k, v] : source)
            Set(target, k, v);
    }

    // A new dictionary of the pairs that fail the condition; the argument is left as it is.
    template <class M, class P>
    requires IsDictionary<M>
    static M RemoveAll(const M& dictionary, P&& condition) {
        M out;
        for (const auto& pair : dictionary)
            if (!std::invoke(condition, pair))
                out.insert(pair);
        return out;
    }

    // Fails on a repeated key, like adding it twice to a dictionary would.
    template <class M, std::ranges::input_range R>
    requires IsDictionary<M>
    static M ToDictionary(const R& pairs) {
        M out;
        for (const auto& [k, v] : pairs)
            if (!out.emplace(k, v).second)
                throw std::invalid_argument("An item with the same key has already been added.");
        return out;
    }

    // Stops at the first element that satisfies the predicate.
    template <std::ranges::input_range R, class P> static bool Contains(const R& c, P&& predicate) {
        for (const auto& e : c)
            if (std::invoke(predicate, e))
                return true;
        return false;
    }

    template <std::ranges::input_range R, class A> static void ForEach(const R& c, A&& action) {
        for (const auto& e : c)
            std::invoke(action, e);
    }
    template <std::ranges::input_range R, class A> static void ForEach(const R* c, A&& action) {
        if (c)
            ForEach(*c, std::forward<A>(action));
    }

    template <std::ranges::input_range R> static std::vector<Value<R>> ToList(const R& c) {
        return std::vector<Value<R>>(std::ranges::begin(c), std::ranges::end(c));
    }
    // The elements of the sequence the function makes.
    template <class F>
    requires std::invocable<F&> && std::ranges::input_range<std::invoke_result_t<F&>>
    static auto ToList(F&& make) { return ToList(std::invoke(make)); }

    // An untyped sequence: elements of any type; an element that is itself such a sequence is
    // walked in place.
    using Untyped = std::vector<std::any>;
    // The elements that are a T, nested sequences walked in place, the rest (and empty entries)
    // skipped. Collected at once rather than lazily: the callers read every element anyway.
    template <class T> static std::vector<T> Collect(const Untyped& items) {
        std::vector<T> out;
        CollectInto(items, out);
        return out;
    }

    template <std::ranges::input_range R>
    static std::string Join(const R& texts, std::string_view separator) {
        std::string out;
        bool first = true;
        for (const auto& t : texts) {
            if (!first)
                out += separator;
            out += t;
            first = false;
        }
        return out;
    }

    template <std::ranges::range R> static bool IsNullOrEmpty(const R* c) {
        return !c || std::ranges::empty(*c);
    }
    template <std::ranges::range R> static bool IsNullOrEmpty(const R& c) { return std::ranges::empty(c); }

protected:
    template <class M, class Pairs> static M AddInOrder(const Pairs& pairs) {
        M out;
        for (const auto& pair : pairs)
            out.insert(pair);
        return out;
    }

    // The permutation of Unsort: for k from n-1 down to 1, position k changes place with the
    // position `pick(k)` chooses among 0..k-1.
    template <std::ranges::forward_range R, class Pick>
    static std::vector<Value<R>> UnsortWith(const R& c, Pick&& pick) {
        std::vector<Value<R>> items(std::ranges::begin(c), std::ranges::end(c));
        std::vector<size_t> order(items.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        for (int k = static_cast<int>(order.size()) - 1; k >= 1; --k)
            std::swap(order[k], order[pick(k)]);
        std::vector<Value<R>> out;
        out.reserve(items.size());
        for (size_t i : order)
            out.push_back(items[i]);
        return out;
    }

private:
    template <class T> static void CollectInto(const Untyped& items, std::vector<T>& out) {
        for (const std::any& item : items) {
            if (const T* value = std::any_cast<T>(&item))
                out.push_back(*value);
            else if (const Untyped* nested = std::any_cast<Untyped>(&item))
                CollectInto(*nested, out);
        }
    }

    template <class R> static const R& Require(const R* c) {
        if (!c)
            throw std::invalid_argument("Collection is null");
        return *c;
    }
    static void CheckIndex(size_t size, int index) {
        if (index < 0 || static_cast<size_t>(index) >= size)
            throw std::out_of_range(
                "Index was out of range. Must be non-negative and less than the size of the "
                "collection.");
    }
};
