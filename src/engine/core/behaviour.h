#pragma once
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"

namespace bt {

class Behaviour;

// One entry of a behaviour class's table of named operations: what delayed calls and control
// bindings refer to by name.
struct Operation {
  std::string_view name;
  void (*run)(Behaviour&);
};

namespace detail {
template <class M>
struct MemberClass;
template <class C>
struct MemberClass<void (C::*)()> {
  using type = C;
};
}  // namespace detail

// op<&GameLogics::PcTurn>("PcTurn") — an operation entry calling a member without arguments.
template <auto Member>
constexpr Operation op(std::string_view name) {
  using Class = typename detail::MemberClass<decltype(Member)>::type;
  return {name, [](Behaviour& b) { (static_cast<Class&>(b).*Member)(); }};
}

// Names a behaviour without owning it, for what refers across objects (a button's bindings).
using BehaviourHandle = Handle<Behaviour>;

// Game logic attached to an object. Hooks run in this order of life: awake, onEnable, start
// (before the first update), update / fixedUpdate, onDisable, onDestroy.
class Behaviour : public Component {
 public:
  Behaviour() : Component(this) {}
  ~Behaviour() override;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  // The empty hooks mark themselves the first time they run, and the engine stops calling them:
  // most behaviours have neither, and each frame would otherwise pay a call for every one.
  virtual void update() { updates_ = false; }
  virtual void fixedUpdate() { fixedUpdates_ = false; }
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // The class's named operations; empty for behaviours that offer none.
  virtual std::span<const Operation> operations() const { return {}; }
  const Operation* findOperation(std::string_view name) const;
  // Runs the named operation now; false when the class has no such operation.
  bool call(std::string_view name);
  // Runs the named operation once, `seconds` of game time from now. Unknown names are a
  // programming error and are reported on the diagnostics stream.
  void invoke(std::string_view name, float seconds);
  // Starts a sequence; it runs until its first wait at once.
  void startSequence(Sequence sequence);

  bool awoken() const { return awoken_; }
  bool live() const { return live_; }
  bool started() const { return started_; }

 protected:
  void enabledChanged() override;

 private:
  friend class Engine;
  bool awoken_ = false;
  bool live_ = false;  // onEnable ran and onDisable has not
  bool started_ = false;
  bool updates_ = true;
  bool fixedUpdates_ = true;
  std::vector<Sequence> sequences_;
};

}  // namespace bt
