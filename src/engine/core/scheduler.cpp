#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace bt {

namespace {
// Delays are written in seconds of game time that accumulate in frame steps; this tolerance keeps
// "one second" from slipping a frame because 60 steps of 1/60 sum to a hair under 1.
constexpr double kDueTolerance = 1e-6;
}  // namespace

void Scheduler::callAt(Behaviour& owner, const Operation& op, double dueTime) {
  entries_.push_back({&owner, &op, {}, dueTime, 0, nextOrder_++});
}

void Scheduler::resumeAt(Behaviour& owner, coro::coroutine_handle<> h, double dueTime) {
  entries_.push_back({&owner, nullptr, h, dueTime, 0, nextOrder_++});
}

void Scheduler::resumeNextFrame(Behaviour& owner, coro::coroutine_handle<> h, std::uint64_t frame) {
  entries_.push_back({&owner, nullptr, h, 0, frame + 1, nextOrder_++});
}

void Scheduler::cancel(const Behaviour& owner) {
  std::erase_if(entries_, [&](const Entry& e) { return e.owner == &owner; });
  for (Entry& e : ready_)
    if (e.owner == &owner) e.owner = nullptr;
}

bool Scheduler::isDue(const Entry& e) const {
  return e.dueFrame ? e.dueFrame <= frame_ : e.due <= now_ + kDueTolerance;
}

void Scheduler::run() {
  ready_.clear();
  auto firstLater = std::stable_partition(entries_.begin(), entries_.end(),
                                          [&](const Entry& e) { return isDue(e); });
  ready_.assign(entries_.begin(), firstLater);
  entries_.erase(entries_.begin(), firstLater);
  std::sort(ready_.begin(), ready_.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (std::size_t k = 0; k < ready_.size(); ++k) {
    Entry e = ready_[k];  // a copy: an older coroutine library resumes only a non-const handle
    if (!e.owner || e.owner->object().destroyed()) continue;
    if (e.op)
      e.op->run(*e.owner);
    else
      e.co.resume();
  }
  ready_.clear();
}

}  // namespace bt
