#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"

namespace bt {

Object::Object(EngineAccess& engine, std::string name, Object* parent)
    : engine_(engine),
      id_(Engine::of(engine).objectSlots().add(*this)),
      name_(std::move(name)),
      parent_(parent),
      transform_(*this) {}

Object::~Object() {
  Engine::of(engine_).objectDying(*this);
  // Children go before our components, so a child's onDestroy still finds its parent whole. Each
  // leaves the list before it dies, so the hooks of its death walk no half-gone slot.
  while (!children_.empty()) release(*children_.front()).reset();
  // Its hooks and its children's have run: from here on a handle finds nothing, and its
  // components, which go next, are reached through it no more.
  Engine::of(engine_).objectSlots().remove(id_);
}

Handle<Object>::Handle(Object& object)
    : slots_(&Engine::of(object.engine()).objectSlots()), id_(object.id()) {}

// Hands ownership to the caller, or null if child is not a direct child. Its parent_ stays set.
std::unique_ptr<Object> Object::release(Object& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const std::unique_ptr<Object>& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Object> owned = std::move(*it);
  children_.erase(it);
  return owned;
}

void Object::setTag(std::string tag) {
  tag_ = std::move(tag);
  Engine::of(engine_).cameraCandidatesChanged();
}

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::setActive(bool active) {
  if (active == active_) return;
  const bool was = activeInHierarchy();
  active_ = active;
  if (activeInHierarchy() != was) Engine::of(engine_).activityChanged(*this, !was);
}

Object& Object::createChild(std::string name) {
  children_.push_back(std::make_unique<Object>(engine_, std::move(name), this));
  return *children_.back();
}

Object* Object::findChild(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& c : children_) {
    if (c->destroyed_ || c->name_ != first) continue;
    if (slash == std::string_view::npos) return c.get();
    // Siblings may share a name, so a failed descent moves on to the next match.
    if (Object* deeper = c->findChild(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

void Object::attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  Engine::of(engine_).cameraCandidatesChanged();
  if (Behaviour* b = raw->behaviour()) Engine::of(engine_).registerBehaviour(*b);
}

EngineAccess& Component::engine() const { return owner_->engine(); }

void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (owner_) Engine::of(owner_->engine()).cameraCandidatesChanged();
  enabledChanged();
}

}  // namespace bt
