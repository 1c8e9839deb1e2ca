/*
 * Keeps the last reported network, storage, memory and session state and passes itself to the
 * handlers of the state that changed. The numeric value of a type picks its handler list, so the
 * enum and the array belong together.
 */
#pragma once

#include <optional>

#include "engine/core/Event.h"

namespace sdk::analytics {

enum class AnalyticsStatusNetwork { Unknown, Up, Down };
enum class AnalyticsStatusStorage { Full, Available };
enum class AnalyticsStatusMemory { Full, Available };
enum class AnalyticsStatusSession { Initial, Changed };
enum class AnalyticsStatusType { Network, Storage, Memory, Session };

class AnalyticsStatus;
using AnalyticsStatusNotification = engine::Delegate<const AnalyticsStatus&>;

/// Four states of the SDK, each with handlers that hear of its changes.
class AnalyticsStatus {
 public:
  /// No types means all four.
  using Types = std::vector<AnalyticsStatusType>;

  void AddHandler(const AnalyticsStatusNotification& handler, Types types);
  void RemoveHandler(const AnalyticsStatusNotification& handler, Types types);

  AnalyticsStatusNetwork Network() const { return _network; }
  AnalyticsStatusStorage Storage() const { return _storage; }
  AnalyticsStatusMemory Memory() const { return _memory; }
  /// Throws before the first session.
  AnalyticsStatusSession Session() const { return _session.value(); }

  void SetNetwork(AnalyticsStatusNetwork value);
  void SetStorage(AnalyticsStatusStorage value);
  void SetMemory(AnalyticsStatusMemory value);
  void SetSession(AnalyticsStatusSession value);

 private:
  void PostEvent(AnalyticsStatusType type) { _handlers[static_cast<int>(type)](*this); }

  // Indexed by AnalyticsStatusType, whose last value, Session, is 3; a further type needs a longer
  // array.
  engine::Event<const AnalyticsStatus&> _handlers[4];
  // Starts as Up rather than Unknown, so a first SetNetwork(Up) posts nothing.
  AnalyticsStatusNetwork _network = AnalyticsStatusNetwork::Up;
  AnalyticsStatusStorage _storage = AnalyticsStatusStorage::Available;
  AnalyticsStatusMemory _memory = AnalyticsStatusMemory::Available;
  // Empty until the first SetSession, which makes even Initial count as a change and be posted.
  std::optional<AnalyticsStatusSession> _session;
};

}  // namespace sdk::analytics
