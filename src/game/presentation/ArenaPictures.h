#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace bt {

class Snapshot;

// The name of an arena's picture, as the chooser's cards show it.
inline std::string arenaPictureName(int arena) { return "arena-" + std::to_string(arena); }

// Has the game draw each arena's picture for the chooser, one arena at a time, each once a run:
// it builds the arena's copy, waits for its picture and takes the copy away again. A run that
// draws nothing (the headless runner) builds nothing.
class ArenaPictures : public Behaviour {
 public:
  using Build = std::function<Object&(int arena)>;
  explicit ArenaPictures(Build build) : build_(std::move(build)) {}
  void start() override;
  void update() override;

 private:
  Build build_;
  std::vector<int> waiting_;
  Object* current_ = nullptr;
  Snapshot* shot_ = nullptr;
};

}  // namespace bt
