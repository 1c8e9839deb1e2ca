#pragma once

#include "sdk/analytics/client/AnalyticsIdentifiers.h"
#include "sdk/analytics/transport/AnalyticsSender.h"
#include "sdk/common/settings/LibraryBuildInfo.h"

namespace sdk::analytics {

/// Hears of every event that was handed to the sender, with its encoded bytes.
using AnalyticsEventObserver = engine::Event<const event::ISpecificRecord&, const std::string&>;
using AnalyticsEventObserverHandler = AnalyticsEventObserver::Handler;

/// The analytics client. It keeps the session, sends the app's life-cycle events, and is the one
/// way out for every event. No failure of an event reaches its sender.
class ZuraAnalytics final : public engine::Object, public IEventClient {
 public:
  struct Parts {
    std::shared_ptr<AnalyticsSettings> settings;
    AnalyticsCallbacks callbacks;
    std::shared_ptr<AnalyticsSender> sender;
    std::shared_ptr<AnalyticsIdentifiers> ids;
    std::shared_ptr<AnalyticsStatus> status;
    ClockPtr timeFunctions;
  };

  AnalyticsEventObserver Observers;

  ZuraAnalytics(Parts parts, LibraryBuildInfo& libraries, IExecutor& executor);

  const event::UUID& SessionUuid() const { return _sessionUuid.value(); }
  /// The host's start-up has finished.
  void AppInitialize();
  void AppForeground();
  void AppBackground();
  /// What was raised after the last background, such as the round that the quit ends, is boxed
  /// and kept on the device, to be sent at once or at the next start.
  void AppQuit() { _parts.sender->PrepareMessageBox(false); }
  void Flush() { _parts.sender->PrepareMessageBox(true); }

  void SetAgeState(std::optional<event::AgeClass> ageClass,
                   std::optional<event::AgeClass> previous);
  void SetRestrictedDeviceId(const event::Text& restrictedDeviceId,
                             std::optional<event::AgeClass> ageClass,
                             std::optional<event::AgeClass> previous);
  void SetPushNotificationsRestricted(bool restricted) {
    _pushNotificationsRestricted = restricted;
  }
  void ComplianceEvent(event::List<std::shared_ptr<event::ComplianceOptionChoice>> choices);

  event::UUID SendBuilt(event::EventRecord& record, Fill fill) override;
  event::UUID SendOneShot(event::EventRecord& record, Fill fill) override;
  std::shared_ptr<event::PlayerState> playerState() override {
    return _parts.callbacks.PlayerState();
  }
  std::shared_ptr<event::GameBalances> balances() override {
    return _parts.callbacks.GameBalances();
  }
  event::List<std::shared_ptr<event::Identifier>> identifiers() override {
    return _parts.ids->Identifiers();
  }
  std::shared_ptr<event::Identifier> userId() override { return _parts.ids->UserId(); }
  std::shared_ptr<event::Identifier> advertisingId() override {
    return _parts.ids->AdvertisingId();
  }
  event::AppOpenMethod openMethod() override { return _parts.callbacks.OpenMethod(); }
  event::Text openInfo() override { return _parts.callbacks.OpenInfo(); }
  event::Text pushNotificationToken() override;
  std::optional<event::UUID> preBalanceUUID() override { return _preBalanceUuid; }

 private:
  /// The send step: stamps the common fields, lets `complete` add the rest, encodes and hands on.
  event::UUID SendEvent(event::EventRecord& record, const std::function<void()>& complete);
  void Stamp(event::EventRecord& record);
  void Keep(const event::ISpecificRecord& record);
  void SendClientErrors();
  void OnSenderError(const Error& error, const std::string& message);

  void Initialize();
  void CheckSession();
  void SendAppInit(event::AppInitTimeline timeline);
  void SendAgeGateResult(event::AgeClass ageClass, std::optional<event::AgeClass> previous);
  void DescribeDevice(auto& record);
  int64_t Now() const { return _parts.timeFunctions->CurrentTimeMillis(); }

  Parts _parts;
  event::Map<event::Text> _libraryVersions = event::Map<event::Text>::Empty();
  int _tzOffsetMinutes;
  bool _legacyAppInit;

  std::optional<event::UUID> _sessionUuid;
  std::optional<event::UUID> _lastItemActionUuid, _lastItemActionBeforeRoundStartUuid,
      _preBalanceUuid;
  std::vector<event::AnalyticsClientError> _clientErrors;
  std::optional<int64_t> _onBackgroundTime = 0;  ///< The epoch: long enough ago for a new session.
  int64_t _startSessionMs = 0;
  bool _appInitialized = false;
  bool _backgrounded = true;
  bool _sendingClientErrors = false;
  bool _pushNotificationsRestricted = false;
};

}  // namespace sdk::analytics
