/*
 * Turns floats and dates into their stored form and builds objects from key and value pairs.
 */
#include "game/save/record/RecordValue.h"

#include <cmath>

namespace quillmoor {

RecordValue::RecordValue(float value) : json(std::isfinite(value) ? Json(value) : Json()) {}

// A date of unspecified kind gets no "Z", because its offset from UTC is unknown.
RecordValue::RecordValue(DateTime value)
    : json(value.Kind() == DateTimeKind::Unspecified
               ? value.ToString("s")
               : value.ToUniversalTime().ToString("s") + "Z") {}

Json MakeRecord(std::initializer_list<std::pair<std::string_view, RecordValue>> members) {
  Json record = Json::Object();
  for (const auto& [key, value] : members) record.Set(key, value.json);
  return record;
}

}  // namespace quillmoor
