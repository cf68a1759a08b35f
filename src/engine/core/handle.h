#pragma once
#include <cstddef>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/object_slots.h"

namespace bt {

template <class T = Object>
class Handle;

// Refers to an object without owning it: it gives the object while it lives and null once it has
// been freed, even when a newer object has taken its memory. A scene's builder wires one as it
// would a pointer (`logic.panel = &panel;`), and the code holding it reads it as one where it
// uses it (`if (panel) panel->setActive(true);`): each use looks the object up again, so keep no
// pointer from it past the work at hand. A handle must not outlive its engine.
template <>
class Handle<Object> {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(Object& object);
  Handle(Object* object) {
    if (object) *this = Handle(*object);
  }

  Object* get() const { return slots_ ? slots_->find(id_) : nullptr; }
  operator Object*() const { return get(); }
  Object* operator->() const { return get(); }
  ObjectId id() const { return id_; }

 private:
  const ObjectSlots* slots_ = nullptr;
  ObjectId id_;
};

// Refers to a component of an object the same way. A component lives as long as its object, so
// it resolves while its object does.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& component) {
    if (const Component& c = component; c.attached()) *this = Handle(c.object(), component);
  }
  Handle(T* component) {
    if (component) *this = Handle(*component);
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : owner_(other.owner()), component_(other.component_) {}

  T* get() const { return owner_.get() ? component_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  // The object the component belongs to, or an empty handle.
  const Handle<Object>& owner() const { return owner_; }

 private:
  template <class U>
  friend class Handle;
  Handle(Object& owner, T& component) : owner_(owner), component_(&component) {}
  Handle<Object> owner_;
  T* component_ = nullptr;
};

}  // namespace bt
