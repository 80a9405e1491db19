#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace myriad {

struct RunningRoutine;

/// Names a started routine; the default names none.
enum class RoutineId : std::uint64_t {};

/// A coroutine that a component starts with `StartRoutine`. It may `co_await` the waits below or another
/// routine. Write it as a member function that takes its arguments by value: a lambda's captures and
/// reference arguments do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
            void await_resume() noexcept {}
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        handle.promise().running = caller.promise().running;
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {}

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a routine waits for. Every wait but a condition that already holds lasts at least until the next
/// frame or physics step.
class [[nodiscard]] Wait {
public:
    static Wait Frame() { return Wait(Kind::kFrame); }
    static Wait PhysicsStep() { return Wait(Kind::kPhysicsStep); }
    static Wait Seconds(double scaledSeconds);
    static Wait RealSeconds(double seconds);
    static Wait Until(std::function<bool()> condition);

    bool await_ready() const { return kind == Kind::kCondition && condition(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}

private:
    friend class RoutineRunner;
    enum class Kind { kFrame, kPhysicsStep, kScaledTime, kRealTime, kCondition };

    explicit Wait(Kind kind, double deadline = 0) : kind(kind), deadline(deadline) {}
    bool IsOverInFrame() const;

    Kind kind;
    double deadline;
    std::function<bool()> condition;
};

}  // namespace myriad
