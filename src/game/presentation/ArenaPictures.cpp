/*
 * Works through a queue of arena numbers, with at most one built copy alive at a time. Each update
 * first retires a finished copy, then starts the next; only an empty queue triggers the check for
 * lost pictures.
 */
#include "game/presentation/ArenaPictures.h"

#include <algorithm>

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/core/snapshot.h"
#include "game/arenas/catalogue.h"

namespace bt {

void ArenaPictures::start() {
  if (!engine().drawsFrames()) return;
  // Back to front, so the first arena's picture comes first.
  for (auto a = kArenas.rbegin(); a != kArenas.rend(); ++a)
    (engine().holdsPicture(arenaPictureName(a->rules.number)) ? drawn_ : waiting_)
        .push_back(a->rules.number);
}

void ArenaPictures::askAgainForLost() {
  std::erase_if(drawn_, [&](int arena) {
    if (engine().holdsPicture(arenaPictureName(arena))) return false;
    waiting_.push_back(arena);
    return true;
  });
  // The first arena's picture first again.
  std::sort(waiting_.rbegin(), waiting_.rend());
}

void ArenaPictures::update() {
  if (current_ && shot_->taken) {
    // An arena whose picture is not held now joins neither list, which is what stops it being
    // retried.
    if (engine().holdsPicture(arenaPictureName(currentArena_))) drawn_.push_back(currentArena_);
    engine().destroy(*current_);
    current_ = nullptr;
  }
  if (current_) return;
  if (waiting_.empty()) askAgainForLost();
  if (waiting_.empty()) return;
  currentArena_ = waiting_.back();
  current_ = &build_(currentArena_);
  waiting_.pop_back();
  shot_ = current_->get<Snapshot>();
  // A copy without a Snapshot could never report completion, so it is removed at once and the
  // queue moves on.
  if (shot_) return;
  engine().destroy(*current_);
  current_ = nullptr;
}

}  // namespace bt
