#pragma once

#include "sdk/analytics/AnalyticsService.h"

namespace sdk::analytics {

struct Sample {
  const char* name;
  int schemaId;
  event::UUID (*send)(AnalyticsService&);
  const char* fields;  ///< JSON: what the collector must decode.
};

/// Every event by builder and by one-shot method, with the least and the most. See samples.py.
std::vector<Sample> AllSamples();

}  // namespace sdk::analytics
