#pragma once
#include <exception>
#include <utility>

#include "engine/core/coroutine.h"

namespace bt {

class Scheduler;
class Behaviour;

// A timed sequence: a coroutine that belongs to a behaviour and waits in game seconds.
//   Sequence WhoStartFirst() { co_await wait(3.2f); ... }
// It is started by Behaviour::startSequence and destroyed with its behaviour, so a scene change
// drops it together with the behaviour's pending delayed calls.
class Sequence {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;
    Sequence get_return_object() {
      return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Sequence() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// co_await wait(seconds): resumes once that many seconds of game time have passed.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};
inline WaitSeconds wait(float seconds) { return {seconds}; }

// co_await nextFrame(): resumes in the sequence pass of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};
inline NextFrame nextFrame() { return {}; }

}  // namespace bt
