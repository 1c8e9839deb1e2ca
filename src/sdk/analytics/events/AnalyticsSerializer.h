#pragma once

#include "sdk/analytics/events/RecordModel.h"

namespace sdk::analytics {

namespace event = qv::analytics::event;

/// Records as bytes, and as JSON for the log. The records' codecs are compiled in, so there is
/// nothing to build or cache for a type.
struct AnalyticsSerializer {
  /// Throws `ZuraException`, naming the field, when a required value is null.
  static std::string Serialize(const event::ISpecificRecord& record);
  static std::string SerializeToJson(const event::ISpecificRecord& record);
};

}  // namespace sdk::analytics
