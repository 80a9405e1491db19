#pragma once

namespace myriad {

/// Base of what exists once in a running game. It owns nothing: `Instance()` reaches the object that last
/// called `BecomeInstance()`, and is null once that object has gone.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* Instance() { return static_cast<T*>(live); }

protected:
    Singleton() = default;
    ~Singleton() {
        if (live == this) live = nullptr;
    }

    void BecomeInstance() { live = this; }

private:
    static inline Singleton* live = nullptr;
};

}  // namespace myriad
