/*
 * Gives each referable a slot in a shared table and recycles the slot when the referable goes.
 */
#include "engine/core/ref.h"

namespace myriad {

constinit std::vector<Referable::Slot> Referable::slots;
constinit std::vector<std::uint32_t> Referable::freeSlots;

Referable::Referable() {
    if (freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[slot].target = this;
}

Referable::~Referable() {
    Slot& entry = slots[slot];
    entry.target = nullptr;
    // The new generation makes handles to the old target mismatch after the slot is reused.
    if (++entry.generation == 0) entry.generation = 1;
    freeSlots.push_back(slot);
}

}  // namespace myriad
