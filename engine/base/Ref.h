#pragma once
// Intrusive reference counting. A node's parent, the action manager and the
// scene holders keep RefPtrs; screens keep plain pointers to their own
// children, which live as long as they do, and a WeakPtr to anything that may
// go before them (a particle effect that removes itself, a copy they remove).
//
// A RefPtr never turns into a plain pointer by itself: `Node* n =
// Node::create();` would leave n dangling at the end of the line, so it does
// not compile; get() says that the caller knows who keeps the object alive.
#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class WeakPtr;

class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() { expire(); }

    void retain() { ++refs_; }
    void release() {
        if (--refs_ == 0) {
            // Weak pointers read null from here on, also inside the destructors.
            expire();
            delete this;
        }
    }
    int refCount() const { return refs_; }

private:
    template <class T>
    friend class WeakPtr;

    // Shared by an object and its weak pointers; outlives the object as long
    // as a weak pointer holds it.
    struct Life {
        int holders = 1;  // the object itself, then each weak pointer
        bool alive = true;
        void hold() { ++holders; }
        void drop() {
            if (--holders == 0) delete this;
        }
    };

    Life* life() {
        if (!life_) life_ = new Life;
        return life_;
    }
    void expire() {
        if (!life_) return;
        life_->alive = false;
        life_->drop();
        life_ = nullptr;
    }

    int refs_ = 0;
    Life* life_ = nullptr;  // made by the first weak pointer
};

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() { if (p_) p_->release(); }

    RefPtr& operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.p_ == b.p_; }
    friend bool operator==(const RefPtr& a, std::nullptr_t) { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

template <class T, class... Args>
RefPtr<T> make(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

// Points at an object without keeping it alive; get() is null once the object
// has been released (for a node: removed and its frame ended, or its parent
// gone). Made from a live object only.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* p) : p_(p), life_(p ? static_cast<RefCounted*>(p)->life() : nullptr) {
        if (life_) life_->hold();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>  // upcasts only, as for plain pointers
    WeakPtr(const RefPtr<U>& o) : WeakPtr(o.get()) {}
    WeakPtr(const WeakPtr& o) : p_(o.p_), life_(o.life_) {
        if (life_) life_->hold();
    }
    WeakPtr(WeakPtr&& o) noexcept : p_(o.p_), life_(o.life_) {
        o.p_ = nullptr;
        o.life_ = nullptr;
    }
    ~WeakPtr() {
        if (life_) life_->drop();
    }
    WeakPtr& operator=(WeakPtr o) noexcept {
        std::swap(p_, o.p_);
        std::swap(life_, o.life_);
        return *this;
    }

    T* get() const { return life_ && life_->alive ? p_ : nullptr; }
    // Null once the object is gone, so a call through it fails loudly rather
    // than touching freed memory.
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* p_ = nullptr;
    RefCounted::Life* life_ = nullptr;
};

}  // namespace engine
