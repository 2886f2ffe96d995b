#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

class Object;

/// What references share. It outlasts its object, so that they can always tell what became of it.
struct Anchor {
    Object* object = nullptr;  // empty once the object's memory is gone
    uint32_t holds = 1;        // one for each `Ref`, and one for being alive
    uint32_t watches = 0;
    bool destroyed = false;

    void Release() {
        if (--holds == 0) Free();
    }
    void Unwatch();

private:
    void Free();
};

/// Base of nodes and components: what a `Ref` can hold.
class Object {
public:
    Object() : anchor(new Anchor{this}) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsDestroyed() const { return anchor->destroyed; }

    /// Frees what was destroyed this frame and is held by nobody.
    static void FreeDestroyed();
    /// Frees every destroyed object, held or not. Run between scenes, it ends reference cycles.
    static void FreeRemains();

protected:
    void MarkDestroyed();

private:
    template <class>
    friend class Ref;
    friend class Watch;

    Anchor* const anchor;
};

[[noreturn]] void ThrowEmptyRef();

/// Holds a node, a component or an interface of a component. After the object's destruction it
/// tests false, but the object's fields stay readable until the scene ends. Using an empty one
/// throws. It compares and hashes by identity, so it serves as a map key throughout.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : Ref(object, AnchorOf(object)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}
    Ref(const Ref& other) : Ref(other.pointer, other.anchor) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Readable(), other.anchor) {}
    Ref(Ref&& other) noexcept
        : pointer(std::exchange(other.pointer, nullptr)),
          anchor(std::exchange(other.anchor, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(pointer, other.pointer);
        std::swap(anchor, other.anchor);
        return *this;
    }
    ~Ref() {
        if (anchor) anchor->Release();
    }

    explicit operator bool() const { return anchor && !anchor->destroyed; }
    T* operator->() const {
        if (!anchor || !anchor->object) ThrowEmptyRef();
        return pointer;
    }
    T& operator*() const { return *operator->(); }
    /// The object while it is alive, for passing along; never keep the pointer.
    T* Get() const { return *this ? pointer : nullptr; }

    /// The same object as another of its types; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return anchor ? dynamic_cast<U*>(anchor->object) : nullptr;
    }

    const void* Identity() const { return anchor; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }
    bool operator==(const T* other) const { return pointer == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;
    friend class Node;

    Ref(T* pointer, Anchor* anchor) : pointer(pointer), anchor(anchor) {
        if (anchor) ++anchor->holds;
    }
    T* Readable() const { return anchor && anchor->object ? pointer : nullptr; }

    template <class U>
    static Anchor* AnchorOf(U* object) {
        const auto* base = dynamic_cast<const Object*>(object);
        return base ? base->anchor : nullptr;
    }

    T* pointer = nullptr;
    Anchor* anchor = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};

/// Knows whether an object is alive without holding it, for links that point back at an owner.
class Watch {
public:
    Watch() = default;
    Watch(const Object* object) : Watch(object ? object->anchor : nullptr) {}
    Watch(const Watch& other) : Watch(other.anchor) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(anchor, other.anchor);
        return *this;
    }
    ~Watch() {
        if (anchor) anchor->Unwatch();
    }

    Object* Get() const { return anchor && !anchor->destroyed ? anchor->object : nullptr; }
    bool HasEnded() const { return anchor && anchor->destroyed; }

private:
    explicit Watch(Anchor* anchor) : anchor(anchor) {
        if (anchor) ++anchor->watches;
    }

    Anchor* anchor = nullptr;
};

/// A callback that holds its object, so it may be called after that object's destruction.
template <class T, class Base, class Result, class... Args>
auto Bind(T* object, Result (Base::*method)(Args...)) {
    return [self = Ref<T>(object), method](Args... args) {
        return ((*self).*method)(std::forward<Args>(args)...);
    };
}
