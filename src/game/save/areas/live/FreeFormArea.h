#pragma once

#include "game/Game.h"
#include "game/common/json/TypedReads.h"
#include "game/save/areas/SaveArea.h"

namespace quillmoor::save {

/// An area that keeps one free-form JSON object for each id. Writes for an id that has no object
/// yet are dropped.
class FreeFormArea : protected SaveArea {
 protected:
  /// Fills `store`, a member of the record, with a copy of each object in `stored`.
  FreeFormArea(Shared<ZRSlot> record, FreeFormStore& store, const Json& stored);

  /// The id's object, added when it has none.
  Json Init(std::string_view id);
  /// The id's object, or null.
  Json Find(std::string_view id) const { return _store.GetOr(id); }
  void SetValue(std::string_view id, std::string_view key, Json value);

  FreeFormStore& _store;
};

}  // namespace quillmoor::save
