/*
 * Loads, adds and changes the JSON object kept for each id; here the constructor and Init add ids,
 * while SetValue never does.
 */
#include "game/save/areas/live/FreeFormArea.h"

namespace quillmoor::save {

FreeFormArea::FreeFormArea(Shared<ZRSlot> record, FreeFormStore& store, const Json& stored)
    : SaveArea(std::move(record)), _store(store) {
  if (!stored.IsObject()) return;
  for (const auto& [id, data] : stored.Members()) {
    if (data.IsObject()) _store[id] = Json::ObjectOf(data.Members());
  }
}

// emplace leaves an existing object alone, so a repeated Init keeps its values.
Json FreeFormArea::Init(std::string_view id) {
  return _store.emplace(id, Json::Object()).first->second;
}

void FreeFormArea::SetValue(std::string_view id, std::string_view key, Json value) {
  if (Json* data = _store.Find(id)) data->Set(key, std::move(value));
}

}  // namespace quillmoor::save
