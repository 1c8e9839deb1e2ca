#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/reflect/Describe.h"
#include "game/Game.h"
#include "game/common/json/TypedReads.h"

namespace quillmoor {

/// Copies the members of a stored object into fields. A field whose member is missing or mistyped
/// keeps its value, so a damaged field costs nothing but itself.
class StoredFields {
 public:
  explicit StoredFields(Json stored) : _stored(std::move(stored)) {}

  template <class T>
  const StoredFields& Read(std::string_view key, T& field) const {
    field = TypedReads::TryGetValue<T>(_stored, key, field);
    return *this;
  }

  /// The objects of a stored list; none when the member is anything else.
  std::vector<Json> Objects(std::string_view key) const {
    return TypedReads::TryGetValue<std::vector<Json>>(_stored, key, {});
  }

  /// The members of a stored object; none when the member is anything else.
  const Json::MemberMap& Members(std::string_view key) const {
    static const Json kNothing;
    return (_stored[key].IsObject() ? _stored[key] : kNothing).Members();
  }

 private:
  Json _stored;
};

}  // namespace quillmoor

/// Reads fields stored under their own names: `QUILLMOOR_READ_STORED(StoredFields(dict), record,
/// uid, storeState)` is `StoredFields(dict).Read("uid", record.uid).Read("storeState",
/// record.storeState)`.
#define QUILLMOOR_READ_STORED(fields, record, ...) \
  (fields) ENGINE_RESCAN(QUILLMOOR_READ_STORED_EACH(record, __VA_ARGS__))
#define QUILLMOOR_READ_STORED_EACH(record, member, ...) \
  .Read(#member, (record).member)                       \
      __VA_OPT__(QUILLMOOR_READ_STORED_AGAIN ENGINE_PARENS(record, __VA_ARGS__))
#define QUILLMOOR_READ_STORED_AGAIN() QUILLMOOR_READ_STORED_EACH
