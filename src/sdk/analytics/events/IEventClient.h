#pragma once

#include "sdk/analytics/events/Records.h"

namespace sdk::analytics {

namespace event = qv::analytics::event;

/// What the generated builders need of the client.
class IEventClient {
 public:
  /// Sets the fields that the event's schema marks as filled.
  using Fill = void (*)(event::EventRecord&, IEventClient&);

  virtual ~IEventClient() = default;

  /// A record that was sent before is not sent again; it answers with its id.
  virtual event::UUID SendBuilt(event::EventRecord& record, Fill fill) = 0;
  virtual event::UUID SendOneShot(event::EventRecord& record, Fill fill) = 0;

  // The values of the filled fields, under those fields' names.
  virtual std::shared_ptr<event::PlayerState> playerState() = 0;
  virtual std::shared_ptr<event::GameBalances> balances() = 0;
  virtual event::List<std::shared_ptr<event::Identifier>> identifiers() = 0;
  virtual std::shared_ptr<event::Identifier> userId() = 0;
  virtual std::shared_ptr<event::Identifier> advertisingId() = 0;
  virtual event::AppOpenMethod openMethod() = 0;
  virtual event::Text openInfo() = 0;
  virtual event::Text pushNotificationToken() = 0;
  virtual std::optional<event::UUID> preBalanceUUID() = 0;
};

}  // namespace sdk::analytics
