#include "engine/core/Object.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/LastingMemory.h"

namespace engine {
namespace {

/// Slot 0 is what empty references point at.
constinit detail::Slot emptySlot;

struct SlotTable {
  std::vector<detail::Slot> slots{emptySlot};
  std::vector<uint32_t> free;
  uint32_t nextId = 1;
};

/// Never freed, because statics hold objects and references until the very end.
SlotTable& Table() {
  static auto* table = new SlotTable;
  return *table;
}

}  // namespace

constinit detail::Slot* detail::slots = &emptySlot;

uint32_t detail::SlotCount() { return static_cast<uint32_t>(Table().slots.size()); }

uint32_t detail::NextInstanceId() { return Table().nextId; }

void detail::ThrowEmptyReference(const char* where, bool collected) {
  // `where` ends in "[T = ClassName]".
  std::string_view type = where;
  type = type.substr(type.rfind("= ") + 2);
  type.remove_suffix(1);
  throw EmptyReferenceError(
      fmt::format("Used {} reference to {}", collected ? "a collected" : "an empty", type));
}

Object::Object() {
  SlotTable& table = Table();
  if (table.free.empty()) {
    // The table lasts the run and grows at any level. The list of free slots grows with it, so
    // that a scene destroyed at once never has it grow among the scene's own blocks.
    const LastingMemory lasting;
    _slot = static_cast<uint32_t>(table.slots.size());
    table.slots.emplace_back();
    table.free.reserve(table.slots.capacity());
    detail::slots = table.slots.data();
  } else {
    _slot = table.free.back();
    table.free.pop_back();
  }
  detail::slots[_slot] = {this, table.nextId++, false};
}

Object::~Object() {
  detail::slots[_slot] = {};
  Table().free.push_back(_slot);
}

ObjectRef::ObjectRef(const Object* object) {
  if (!object) return;
  _slot = object->_slot;
  _id = detail::slots[_slot].id;
}

}  // namespace engine
