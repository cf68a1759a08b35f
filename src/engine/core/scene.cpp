#include "engine/core/scene.h"

#include <algorithm>

namespace bt {

Scene::~Scene() { destroyAll(); }

Object& Scene::create(std::string name) {
  roots_.push_back(std::make_unique<Object>(engine_, std::move(name), nullptr));
  return *roots_.back();
}

std::unique_ptr<Object> Scene::release(Object& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(),
                         [&](const std::unique_ptr<Object>& r) { return r.get() == &root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Object> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

void Scene::destroyAll() {
  // Last created first, the way a stack of dependent objects comes apart; each leaves the list
  // before it dies, so the hooks of its death walk no half-gone slot.
  while (!roots_.empty()) {
    std::unique_ptr<Object> last = std::move(roots_.back());
    roots_.pop_back();
    last.reset();
  }
}

}  // namespace bt
