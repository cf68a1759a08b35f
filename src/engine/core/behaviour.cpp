/*
 * Looks operations up by name and runs them at once or through the engine's scheduler, which also
 * resumes sequences. A sequence's promise carries that scheduler and its owning behaviour, and the
 * waits read both to book the next resume.
 */
#include "engine/core/behaviour.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace bt {

// One never added to an object had nothing scheduled, and has no engine to reach.
Behaviour::~Behaviour() {
  if (attached()) Engine::of(engine()).scheduler().cancel(*this);
}

const Operation* Behaviour::findOperation(std::string_view name) const {
  for (const Operation& o : operations())
    if (o.name == name) return &o;
  return nullptr;
}

bool Behaviour::call(std::string_view name) {
  const Operation* o = findOperation(name);
  if (!o) return false;
  o->run(*this);
  return true;
}

void Behaviour::invoke(std::string_view name, float seconds) {
  const Operation* o = findOperation(name);
  if (!o) {
    engine().diagnostic("delayed call of unknown operation " + std::string(name) + " on " +
                        object().name());
    return;
  }
  // Due in game time: 2 seconds asked for at 10 falls due at 12.
  Engine::of(engine()).scheduler().callAt(*this, *o, engine().time().now() + seconds);
}

void Behaviour::startSequence(Sequence sequence) {
  // Finished sequences stay in the list until another one starts.
  std::erase_if(sequences_, [](const Sequence& s) { return s.done(); });
  auto& promise = sequence.handle().promise();
  // Set before the first resume, since a wait reached in it reads them.
  promise.scheduler = &Engine::of(engine()).scheduler();
  promise.owner = this;
  // Resuming through this copy stays valid if the body starts another sequence and the list
  // reallocates.
  auto handle = sequence.handle();
  sequences_.push_back(std::move(sequence));
  handle.resume();
}

void Behaviour::enabledChanged() { Engine::of(engine()).behaviourEnabledChanged(*this); }

void WaitSeconds::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.scheduler->resumeAt(*p.owner, h, p.scheduler->now() + seconds);
}

void NextFrame::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.scheduler->resumeNextFrame(*p.owner, h, p.scheduler->frame());
}

}  // namespace bt
