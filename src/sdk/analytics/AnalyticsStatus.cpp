/*
 * Files each handler under the types it wants and tells those handlers when a state gets a new
 * value. A setter stores the value before it posts, so a handler that reads the passed status sees
 * the new state. Setting the same value again stays silent, except for a changed session.
 */
#include "sdk/analytics/AnalyticsStatus.h"

#include "engine/reflect/Enum.h"

namespace sdk::analytics {

void AnalyticsStatus::AddHandler(const AnalyticsStatusNotification& handler, Types types) {
  if (types.empty()) types = engine::EnumValues<AnalyticsStatusType>();
  for (const AnalyticsStatusType type : types) _handlers[static_cast<int>(type)].Add(handler);
}

void AnalyticsStatus::RemoveHandler(const AnalyticsStatusNotification& handler, Types types) {
  if (types.empty()) types = engine::EnumValues<AnalyticsStatusType>();
  for (const AnalyticsStatusType type : types) _handlers[static_cast<int>(type)].Remove(handler);
}

void AnalyticsStatus::SetNetwork(AnalyticsStatusNetwork value) {
  if (std::exchange(_network, value) != value) PostEvent(AnalyticsStatusType::Network);
}

void AnalyticsStatus::SetStorage(AnalyticsStatusStorage value) {
  if (std::exchange(_storage, value) != value) PostEvent(AnalyticsStatusType::Storage);
}

void AnalyticsStatus::SetMemory(AnalyticsStatusMemory value) {
  if (std::exchange(_memory, value) != value) PostEvent(AnalyticsStatusType::Memory);
}

void AnalyticsStatus::SetSession(AnalyticsStatusSession value) {
  // A second session change goes from Changed to Changed, which the comparison alone would miss,
  // so Changed posts every time.
  if (std::exchange(_session, value) != value || value == AnalyticsStatusSession::Changed) {
    PostEvent(AnalyticsStatusType::Session);
  }
}

}  // namespace sdk::analytics
