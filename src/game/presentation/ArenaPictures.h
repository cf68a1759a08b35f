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
// it builds the arena's copy, waits for its picture and takes the copy away again. A picture the
// renderer has since lost with its GL context is drawn again the same way; one it could not draw
// is not asked for again. A run that draws nothing (the headless runner) builds nothing.
class ArenaPictures : public Behaviour {
 public:
  using Build = std::function<Object&(int arena)>;
  explicit ArenaPictures(Build build) : build_(std::move(build)) {}
  void start() override;
  void update() override;

 private:
  void askAgainForLost();

  Build build_;
  std::vector<int> waiting_;  // the next one last
  std::vector<int> drawn_;    // held by the renderer when last looked at
  Handle<Object> current_;
  Handle<Snapshot> shot_;
  int currentArena_ = 0;
};

}  // namespace bt
