#pragma once

namespace bt {

class Object;
class Engine;

// A piece of data or behaviour attached to one object. Components are owned by their object and
// die with it.
class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *owner_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);

 protected:
  Component() = default;
  virtual void enabledChanged() {}

 private:
  friend class Object;
  Object* owner_ = nullptr;
  bool enabled_ = true;
};

}  // namespace bt
