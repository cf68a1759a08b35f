#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"

namespace bt {

class Behaviour;
struct Operation;

// Delayed calls by operation name and resumptions of sequences, keyed by their owner. An entry
// whose owner is gone is dropped; entries added while the due ones run wait for the next pass.
class Scheduler {
 public:
  void callAt(Behaviour& owner, const Operation& op, double dueTime);
  void resumeAt(Behaviour& owner, coro::coroutine_handle<> h, double dueTime);
  void resumeNextFrame(Behaviour& owner, coro::coroutine_handle<> h, std::uint64_t frame);
  void cancel(const Behaviour& owner);
  // The clock that new waits count from and that run() compares against: game seconds and the
  // frame number, set by the engine at the start of each frame.
  void setClock(double now, std::uint64_t frame) {
    now_ = now;
    frame_ = frame;
  }
  // Runs every entry that is due by the clock, earliest first.
  void run();
  std::size_t pending() const { return entries_.size(); }
  double now() const { return now_; }
  std::uint64_t frame() const { return frame_; }

 private:
  struct Entry {
    Behaviour* owner;
    const Operation* op;          // a delayed call, or
    coro::coroutine_handle<> co;  // a sequence to resume
    double due;
    std::uint64_t dueFrame;  // 0 unless it waits for a frame
    std::uint64_t order;
  };
  bool isDue(const Entry& e) const;

  std::vector<Entry> entries_;
  std::vector<Entry> ready_;
  std::uint64_t nextOrder_ = 0;
  double now_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace bt
