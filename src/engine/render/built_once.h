#pragma once
#include <iostream>
#include <string>

namespace bt {

// A part of the renderer built the first time a frame asks for it: a software GL compiles each
// program for milliseconds, and most screens never need most parts. A part that cannot be built
// is said once on stderr and left out after.
class BuiltOnce {
 public:
  // `build(why)` builds the part, or says why it cannot; `what` heads that line.
  template <class Build>
  bool ready(const char* what, Build build) {
    if (state_ == State::Unbuilt) {
      std::string why;
      state_ = build(why) ? State::Ready : State::Broken;
      if (state_ == State::Broken) std::cerr << "blocktoe: " << what << ": " << why << std::endl;
    }
    return state_ == State::Ready;
  }

 private:
  enum class State { Unbuilt, Ready, Broken } state_ = State::Unbuilt;
};

}  // namespace bt
