#pragma once
#include <cstdint>
#include <vector>

namespace bt {

class Object;

// Names one object for as long as it lives and nothing after: a slot of the engine's table and
// the serial that slot had when the object took it.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t serial = 0;  // 0 names no object
  friend bool operator==(ObjectId, ObjectId) = default;
};

// The engine's table of live objects. A freed slot is taken again by a later object with the
// next serial, so an id of the object that had it finds nothing, and a lookup is one index.
class ObjectSlots {
 public:
  ObjectId add(Object& object);
  void remove(ObjectId id);
  Object* find(ObjectId id) const {
    if (id.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.slot];
    return s.serial == id.serial ? s.object : nullptr;
  }
  std::size_t size() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t serial = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace bt
