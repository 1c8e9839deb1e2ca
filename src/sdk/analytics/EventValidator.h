#pragma once

#include "sdk/common/extensions/UriExtensions.h"

namespace sdk::analytics {

/// A development aid: posts every later event to the validation service and logs its findings.
class EventValidator {
 public:
  static constexpr const char* LogCategory = "Orvane.AnalyticsSdk.Validator.EventValidator";

  static void Init(Uri sdkEndpointUri);
};

}  // namespace sdk::analytics
