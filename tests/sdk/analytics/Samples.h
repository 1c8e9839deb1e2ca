#pragma once

#include "sdk/analytics/AnalyticsService.h"

namespace sdk::analytics {

struct Sample {
  const char* name;
  int schemaId;
  event::UUID (*send)(AnalyticsService&);
  const char* fields;  ///< JSON: what the collector must decode.
};

/// A record that travels alone but is never sent as an event: a box, or what services make.
struct StoredSample {
  int schemaId;
  std::shared_ptr<event::ISpecificRecord> record;
  const char* fields;
};

/// Every event by builder and by one-shot method, with the least and the most. See samples.py.
std::vector<Sample> AllSamples();
std::vector<StoredSample> StoredSamples();

}  // namespace sdk::analytics
