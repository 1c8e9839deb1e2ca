/*
 * Encodes records as bytes, or as indented JSON through DebugJson.
 */
#include "sdk/analytics/events/AnalyticsSerializer.h"

#include "sdk/analytics/events/FieldCodecs.h"

namespace sdk::analytics {

std::string AnalyticsSerializer::Serialize(const event::ISpecificRecord& record) {
  event::ZuraEncoder encoder;
  encoder.WriteRecord(record);
  return std::move(encoder.bytes);
}

// Unlike Serialize, this shows a null in a required field as null and does not refuse it.
std::string AnalyticsSerializer::SerializeToJson(const event::ISpecificRecord& record) {
  return event::DebugJson(record).Dump(2);
}

}  // namespace sdk::analytics
