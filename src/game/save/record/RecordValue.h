#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// A value in the form in which records are stored: nothing and non-finite floats as null,
/// enumerations by name, durations in ticks, dates to the second, and nested records through
/// their own `ToRecord(const Record&)`.
struct RecordValue {
  RecordValue(Json value) : json(std::move(value)) {}
  RecordValue(bool value) : json(value) {}
  RecordValue(int value) : json(value) {}
  RecordValue(float value);
  RecordValue(const std::string& value) : json(value) {}
  RecordValue(DateTime value);
  RecordValue(TimeSpan value) : json(value.Ticks()) {}

  template <class T>
    requires std::is_enum_v<T>
  RecordValue(T value) : json(EnumName(value)) {}

  template <class T>
    requires requires(const T& record) { ToRecord(record); }
  RecordValue(const T& record) : json(ToRecord(record)) {}

  template <class T>
  RecordValue(const std::optional<T>& value) : json(value ? RecordValue(*value).json : nullptr) {}

  template <class T>
  RecordValue(const Shared<T>& value) : json(value ? RecordValue(*value).json : nullptr) {}

  template <class T>
  RecordValue(const std::vector<T>& list) : json(Json::Array()) {
    for (const T& item : list) json.Push(RecordValue(item).json);
  }

  template <class Key, class T>
  RecordValue(const OrderedMap<Key, T>& map) : json(Json::Object()) {
    for (const auto& [key, item] : map) json.Set(Json(key).ToString(), RecordValue(item).json);
  }

  Json json;
};

/// A stored object: `MakeRecord({{"name", slot.name}, {"quantity", slot.quantity}})`.
Json MakeRecord(std::initializer_list<std::pair<std::string_view, RecordValue>> members);

/// A stored object whose members are stored under the names of their fields:
/// `QUILLMOOR_RECORD(slot, name, quantity)` is `MakeRecord({{"name", slot.name}, {"quantity",
/// slot.quantity}})`. Renaming such a field renames what the save holds.
#define QUILLMOOR_RECORD(slot, ...) \
  ::quillmoor::MakeRecord({ENGINE_RESCAN(QUILLMOOR_RECORD_EACH(slot, __VA_ARGS__))})
#define QUILLMOOR_RECORD_EACH(slot, member, ...) \
  {#member, (slot).member}, __VA_OPT__(QUILLMOOR_RECORD_AGAIN ENGINE_PARENS(slot, __VA_ARGS__))
#define QUILLMOOR_RECORD_AGAIN() QUILLMOOR_RECORD_EACH

}  // namespace quillmoor
