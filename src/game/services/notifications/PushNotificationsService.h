#pragma once

#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "game/services/notifications/PushNotificationMessage.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

struct PlayFabError;

/// The game's notifications: it schedules the local ones each time the app goes to the
/// background, registers the device's push token, and now and then asks a player whose phone
/// keeps the game quiet to let it speak.
class PushNotificationsService : public Component, public IPopupProvider {
  ENGINE_TYPE(PushNotificationsService, Component)

 public:
  static constexpr char NOTIFICATIONS_ENABLED_KEY[] = "pushNotifications.notificationsEnabled";
  static constexpr char NOTIFICATIONS_LAST_DATE_SEEN[] = "pushNotifications.lastDateSeen";
  static constexpr int DAYS_BEFORE_NOTIFICATION_PROMPT = 14;
  static constexpr int PRIZE_CALENDAR_NOTIFICATION_TIME = 12;  ///< The hour of the day.
  static constexpr int GIFT_SERVICE_NOTIFICATION_TIME = 11;    ///< Hours after a gift starts.
  static constexpr int DAY_IN_HOURS = 24;

  void Init();
  /// A push token has arrived.
  bool acceptedNotifications() const { return _notificationsEnabled; }
  const std::optional<std::string>& pushToken() const { return _pushToken; }
  /// Whether the phone lets the game show notifications.
  bool notificationsEnabled() const;
  /// Turning notifications on is left to the phone's settings.
  void AcceptPushNotifications() {}

  void SchedulePushNotification(const std::string& transmitterId,
                                const PushNotificationMessage& message, DateTime deliveryTime,
                                const std::vector<engine::FormatArg>& titleArguments = {},
                                const std::vector<engine::FormatArg>& bodyArguments = {});
  /// The same on the main channel.
  void SchedulePushNotification(const std::string& transmitterId, const std::string& titleKey,
                                const std::string& bodyKey, DateTime deliveryTime);

  bool ShouldShowPushNotificationsPopup() const;
  void AttemptPushNotificationsPopup();
  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

 protected:
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void HandleTokenReceived(const std::string& token);
  void HandleMessageReceived(const std::map<std::string, std::string>& data);
  void RegisterWithBackend();
  void HandleRegistrationError(const PlayFabError& error);
  void RegisterWithSupportDesk();
  void ScheduleLocalNotifications();
  void HandleBack();
  DateTime LocalNow() const;
  static bool IsOldEnough();

  Shared<PlayFabRequestService> _requestService;
  Shared<PopupService> _popupService;
  Shared<TimeService> _timeService;
  Shared<LocalizationService> _localizationService;
  int _registerPlayFabPushNotificationsRetryCount = 0;
  PushNotificationMessage _livesRefilledMessage;
  PushNotificationMessage _prizeCalendarMessage;
  Action<bool> _popupCompleteCallback;
  bool _notificationsEnabled = false;
  std::optional<std::string> _pushToken;
  bool _isAndroid = false;
};

}  // namespace quillmoor
