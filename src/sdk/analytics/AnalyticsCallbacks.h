#pragma once

#include <functional>

#include "sdk/analytics/events/IEventClient.h"

namespace sdk::analytics {

/// How the SDK asks its host for what goes into events. Each is called anew for every event that
/// needs it; one that throws, or is empty, costs that event.
struct AnalyticsCallbacks {
  template <class T>
  using Ask = std::function<T()>;
  using CustomData = event::Map<event::Text>;
  using IdentifierMap = engine::OrderedMap<event::IdType, event::Text>;

  /// Without balances there are no foreground and background events.
  Ask<std::shared_ptr<event::GameBalances>> GameBalances = [] { return nullptr; };
  Ask<std::shared_ptr<event::PlayerState>> PlayerState = [] { return nullptr; };
  Ask<CustomData> SessionStartCustomData = &CustomData::Empty;
  Ask<CustomData> SessionEndCustomData = &CustomData::Empty;
  Ask<event::Text> DeviceToken = [] { return event::Text(); };
  Ask<event::ConnectionType> ConnectionType = [] { return event::ConnectionType::Mobile; };
  Ask<event::AppOpenMethod> OpenMethod = [] { return event::AppOpenMethod::standard; };
  Ask<event::Text> OpenInfo = [] { return event::Text(); };
  Ask<IdentifierMap> Identifiers = [] { return IdentifierMap(); };
  bool HasIdentifiers = false;
};

class AnalyticsCallbacksBuilder {
  using Builder = AnalyticsCallbacksBuilder;

 public:
  static Builder Create() { return {}; }
  static Builder From(AnalyticsCallbacks callbacks) {
    Builder builder;
    builder._callbacks = std::move(callbacks);
    return builder;
  }
  AnalyticsCallbacks Build() const { return _callbacks; }

  Builder& GameBalances(auto ask) { return Set(_callbacks.GameBalances, ask); }
  Builder& PlayerState(auto ask) { return Set(_callbacks.PlayerState, ask); }
  Builder& SessionStartCustomData(auto ask) { return Set(_callbacks.SessionStartCustomData, ask); }
  Builder& SessionEndCustomData(auto ask) { return Set(_callbacks.SessionEndCustomData, ask); }
  Builder& DeviceToken(auto ask) { return Set(_callbacks.DeviceToken, ask); }
  Builder& ConnectionType(auto ask) { return Set(_callbacks.ConnectionType, ask); }
  Builder& OpenMethod(auto ask) { return Set(_callbacks.OpenMethod, ask); }
  Builder& OpenInfo(auto ask) { return Set(_callbacks.OpenInfo, ask); }
  /// `IAnalyticsService::SetIdentifier` is the newer way.
  Builder& Identifiers(auto ask) {
    _callbacks.Identifiers = ask;
    return Set(_callbacks.HasIdentifiers, _callbacks.Identifiers != nullptr);
  }

 private:
  Builder& Set(auto& field, auto value) {
    field = std::move(value);
    return *this;
  }

  AnalyticsCallbacks _callbacks;
};

}  // namespace sdk::analytics
