#include <algorithm>
#include <vector>

#include "engine/scene/ObjectAccess.h"
#include "engine/scene/Ref.h"

namespace Engine {

namespace {
struct Slot {
    Trackable* target = nullptr;
    uint32_t generation = 1;
};

/// Slots by index; a freed slot's generation rises so that old handles to it stop resolving.
struct HandleTable {
    std::vector<Slot> slots{1};  // slot 0 is never issued
    std::vector<uint32_t> free;

    Handle Issue(Trackable* target) {
        uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[index].target = target;
        return {index, slots[index].generation};
    }
    void Release(Handle handle) {
        if (!handle || handle.index >= slots.size()) return;
        Slot& slot = slots[handle.index];
        if (slot.generation != handle.generation) return;
        slot.target = nullptr;
        ++slot.generation;
        free.push_back(handle.index);
    }
};

HandleTable& Table() {
    // Never destroyed: trackables held by other static objects may outlive any ordinary static.
    static HandleTable& table = *new HandleTable;
    return table;
}

std::vector<Handle*>* copiedRefs = nullptr;
}  // namespace

Trackable::Trackable() : handle(Table().Issue(this)) {}
Trackable::Trackable(const Trackable&) : Trackable() {}
Trackable::~Trackable() {
    Table().Release(handle);
}

Trackable* Trackable::Resolve(Handle handle) {
    const HandleTable& table = Table();
    if (handle.index == 0 || handle.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
}

namespace Detail {

void NoteCopiedRef(Handle* ref) {
    if (copiedRefs) copiedRefs->push_back(ref);
}

void ForgetCopiedRef(Handle* ref) {
    if (!copiedRefs) return;
    // Temporaries die soon after they are made, so the search starts at the back.
    const auto found = std::find(copiedRefs->rbegin(), copiedRefs->rend(), ref);
    if (found != copiedRefs->rend()) copiedRefs->erase(std::next(found).base());
}

std::vector<Handle*>* CollectCopiedRefs(std::vector<Handle*>* into) {
    return std::exchange(copiedRefs, into);
}

}  // namespace Detail
}  // namespace Engine
