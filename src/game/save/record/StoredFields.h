#pragma once

#include <optional>
#include <string_view>
#include <vector>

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
