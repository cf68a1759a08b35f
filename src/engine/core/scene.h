/*
 * Owns a scene's parentless objects in the order they were added; deeper objects belong to their
 * parents, so destroying the roots, newest first, takes down the whole tree.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace bt {

class EngineAccess;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;

// The objects of one loaded scene. Leaving the scene destroys all of them.
class Scene {
 public:
  Scene(EngineAccess& engine, std::string name, int index)
      : engine_(engine), name_(std::move(name)), index_(index) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  EngineAccess& engine() const { return engine_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }

  Object& create(std::string name);
  Object& create(std::string name, Object& parent) { return parent.createChild(std::move(name)); }
  // A view into the list itself: creating, adopting or releasing a root during a walk can leave it
  // dangling.
  std::span<const std::unique_ptr<Object>> roots() const { return roots_; }

 private:
  friend class Engine;
  // Moves the root out still alive, for the caller to own; null if the object is not a root here,
  // such as a child.
  std::unique_ptr<Object> release(Object& root);
  void adopt(std::unique_ptr<Object> root) { roots_.push_back(std::move(root)); }
  void destroyAll();

  EngineAccess& engine_;
  std::string name_;
  int index_;
  std::vector<std::unique_ptr<Object>> roots_;
};

struct SceneEntry {
  std::string name;
  SceneBuilder build;
};

}  // namespace bt
