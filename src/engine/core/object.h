#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_slots.h"
#include "engine/core/transform.h"

namespace bt {

class EngineAccess;
class Behaviour;

// A node of the scene graph: name, tag, active flag, transform, components and children.
class Object {
 public:
  Object(EngineAccess& engine, std::string name, Object* parent);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  EngineAccess& engine() const { return engine_; }
  // Its name in the engine's table while it lives; a Handle made from it goes by this.
  ObjectId id() const { return id_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  // How the object reads in log lines.
  std::string textForm() const { return name_ + " (Object)"; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);
  bool destroyed() const { return destroyed_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  Object* parent() const { return parent_; }
  // Adding or releasing a child can invalidate this span, so don't hold it across such calls.
  std::span<const std::unique_ptr<Object>> children() const { return children_; }
  Object& createChild(std::string name);
  // Looks a descendant up by a path of child names: "winUI/TextWinner".
  Object* findChild(std::string_view path) const;

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    // The type tag is set before attach, so code that attach calls already sees it.
    static_cast<Component&>(*owned).kind_ = &ComponentKind<T>::tag;
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }
  // Returns the first match in the order of attachment, or null.
  template <class T>
  T* get() const {
    for (const auto& c : components_)
      if (auto* typed = c->template as<T>()) return typed;
    return nullptr;
  }
  std::span<const std::unique_ptr<Component>> components() const { return components_; }

 private:
  friend class Engine;
  friend class Scene;
  void attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> release(Object& child);
  void hierarchyActivityChanged(bool nowActive);

  EngineAccess& engine_;
  ObjectId id_;
  std::string name_;
  std::string tag_;
  // Not owned; null at a root, which ends the walk in activeInHierarchy.
  Object* parent_;
  bool active_ = true;
  bool destroyed_ = false;
  Transform transform_;
  // Declared after transform_, so components are destroyed while the transform still exists.
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
};

}  // namespace bt
