#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "local/LocalServices.h"
#include "local/analytics/AnalyticsCollector.h"
#include "local/server/Server.h"

/// Whether the local collector has received and decoded an event of that record whose fields
/// `matches` accepts. Scenarios step until it holds to show that the game reported something.
inline bool CollectorHas(std::string_view record,
                         const std::function<bool(const engine::Json&)>& matches = {}) {
  const auto& collector =
      local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
  for (const engine::Json& each : collector.Events(record))
    if (!matches || matches(each["event"])) return true;
  return false;
}

/// The custom value under `key`, or the empty text.
inline std::string CustomOf(const engine::Json& event, std::string_view key) {
  return event["customData"].Get(key).StringOr("");
}

/// The first resource an item action changes, or the empty text.
inline std::string FirstResourceOf(const engine::Json& event) {
  const engine::Json& deltas = event["itemDeltas"];
  return deltas.IsArray() && deltas.Size() > 0 ? deltas[0]["resource"]["resourceId"].StringOr("")
                                               : std::string();
}
