#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace myriad {

/// Base of whatever a `Ref` can point to. Main thread only.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// How many referables exist; for tests that look for leftovers.
    static std::size_t LiveCount() { return slots.size() - freeSlots.size(); }

protected:
    Referable();
    ~Referable();

private:
    template <class T>
    friend class Ref;

    struct Slot {
        Referable* target = nullptr;
        std::uint32_t generation = 1;  ///< Never 0, which marks an empty `Ref`.
    };

    // Shared by successive games in one process, so a stale Ref stays empty after a restart.
    static std::vector<Slot> slots;
    static std::vector<std::uint32_t> freeSlots;

    std::uint32_t slot;
};

/// A handle that reads as empty once its target has gone. Declaring one needs only a declaration of T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target == nullptr) return;
        slot = static_cast<const Referable*>(target)->slot;
        generation = Referable::slots[slot].generation;
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Target() != nullptr; }

    /// All empty handles are equal.
    bool operator==(const Ref& other) const { return Target() == other.Target(); }

private:
    Referable* Target() const {
        if (generation == 0) return nullptr;
        const Referable::Slot& entry = Referable::slots[slot];
        return entry.generation == generation ? entry.target : nullptr;
    }

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// A callback that calls `method` on `target` with `leading`, then its own arguments, and does nothing once
/// the target has gone: `Bound(*this, &LayerHome::OnClick, kClose)`.
template <class T, class Method, class... Leading>
auto Bound(T& target, Method method, Leading... leading) {
    return [target = Ref<T>(target), method, leading...](auto&&... arguments) {
        if (target) (target.Get()->*method)(leading..., static_cast<decltype(arguments)>(arguments)...);
    };
}

}  // namespace myriad
