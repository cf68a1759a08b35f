#pragma once
#include <type_traits>

namespace bt {

class Object;
class EngineAccess;
class Behaviour;

// Stands for one concrete component class: the address of its tag is the class's identity, so
// telling whether a component is of a final class is one comparison, not a walk of the classes.
template <class T>
struct ComponentKind {
  static constexpr char tag = 0;
};

// A piece of data or behaviour attached to one object. Components are owned by their object and
// die with it.
class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *owner_; }
  // False only between being made and being added to an object.
  bool attached() const { return owner_ != nullptr; }
  EngineAccess& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);

  // The behaviour this component is, or null: the engine's walks ask it of every component.
  Behaviour* behaviour() const { return behaviour_; }
  // This component as a T, or null. Lookups run many times a frame, and for a final class
  // (every leaf component is one) the answer needs no run-time type walk.
  template <class T>
  T* as() {
    if constexpr (std::is_final_v<T>) {
      return kind_ == &ComponentKind<std::remove_cv_t<T>>::tag ? static_cast<T*>(this) : nullptr;
    } else {
      return dynamic_cast<T*>(this);
    }
  }
  template <class T>
  const T* as() const {
    return const_cast<Component*>(this)->as<const T>();
  }

 protected:
  Component() = default;
  explicit Component(Behaviour* self) : behaviour_(self) {}
  virtual void enabledChanged() {}

 private:
  friend class Object;
  Object* owner_ = nullptr;
  const void* kind_ = nullptr;  // the class it was made as, set when it is added
  Behaviour* behaviour_ = nullptr;
  bool enabled_ = true;
};

}  // namespace bt
