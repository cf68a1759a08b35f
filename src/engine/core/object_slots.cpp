#include "engine/core/object_slots.h"

namespace bt {

ObjectId ObjectSlots::add(Object& object) {
  if (free_.empty()) {
    slots_.push_back({&object, 1});
    return {static_cast<std::uint32_t>(slots_.size() - 1), 1};
  }
  const std::uint32_t slot = free_.back();
  free_.pop_back();
  slots_[slot].object = &object;
  return {slot, slots_[slot].serial};
}

void ObjectSlots::remove(ObjectId id) {
  if (find(id) == nullptr) return;
  Slot& s = slots_[id.slot];
  s.object = nullptr;
  // The next serial at once, so the old id fails even before the slot is taken again; 0 stays
  // the id of nothing.
  if (++s.serial == 0) s.serial = 1;
  free_.push_back(id.slot);
}

}  // namespace bt
