/*
 * Links the device's messaging with the backend, the support desk and the popup queue. Init looks
 * up the services that the other methods use and subscribes to tokens and messages, so it has to
 * run first. An arriving token is stored and then offered to the backend and the desk, both behind
 * the same age check. Pausing the app writes local notifications from the current game state, and
 * resuming clears them. The permission popup goes from HasPopupForLocation to DisplayPopup, whose
 * callback is held until the player goes back.
 */
#include "game/services/notifications/PushNotificationsService.h"

#include "engine/reflect/Describe.h"
#include "game/backend/api/PlayFabApiWrapper.h"
#include "game/backend/client/PlayFabAuthenticator.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/economy/calendar/PrizeCalendarService.h"
#include "game/economy/gifts/GiftConfig.h"
#include "game/economy/gifts/GiftService.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/LiveEvents.h"
#include "game/services/support/IHelpShift.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/EnvironmentManager.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/messaging/LocalNotifications.h"
#include "platform/messaging/PushMessaging.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {

// Nothing in the class assigns these two messages; they are listed here so that reflection can
// reach them.
ENGINE_DESCRIBE(PushNotificationsService) {
  ENGINE_FIELDS(_livesRefilledMessage, _prizeCalendarMessage);
}

using platform::LocalNotifications;
using platform::Preferences;

void PushNotificationsService::Init() {
  platform::PushMessaging::Listen(
      [self = Ref(this)](const std::string& token) {
        if (self) self->HandleTokenReceived(token);
      },
      [self = Ref(this)](const platform::PushMessaging::Data& data) {
        if (self) self->HandleMessageReceived(data);
      });
  // Only the phone's own environment knows whether it lets the game speak.
  _isAndroid = Service::Get<EnvironmentManager>() != nullptr;
  // A lookup may give null, so the methods below test these pointers before use.
  _requestService = Service::Get<PlayFabRequestService>();
  _popupService = Service::Get<PopupService>();
  _timeService = Service::Get<TimeService>();
  _localizationService = Service::Get<LocalizationService>();
  // Restores what an earlier run stored, so acceptedNotifications() can be true before this run's
  // token arrives. A missing key reads as 0 and gives false.
  _notificationsEnabled = Preferences::GetInt(NOTIFICATIONS_ENABLED_KEY, 0) == 1;
  // The first name of each entry has to match the text in a message's `channel`, which
  // SchedulePushNotification passes on as the group.
  LocalNotifications::Initialize(
      {{"MainChannel", "MainChannel", "Main Notifications"},
       {"LivesRefilled", "LivesRefilledChannel", "Lives Refilled Notifications"},
       {"Events", "EventsChannel", "Event Notifications"}});
  // Initialization may finish later, and OnApplicationPause does nothing until then, so this
  // routine waits and clears what is on display at startup.
  StartRoutine([](Ref<PushNotificationsService>) -> Routine {
    co_await Until([] { return LocalNotifications::Initialized(); });
    LocalNotifications::DismissAllDisplayed();
  }(this));
  if (_popupService)
    _popupService->RegisterPopupProvider(SharedFrom<PushNotificationsService>(this));
}

void PushNotificationsService::OnDestroy() {
  // The back handler captures a raw `this`, so it must not outlive the component. The validity
  // test comes first because the window manager may already be gone at teardown.
  if (WindowManager::IsInstanceValid()) WindowManager::Instance()->OnBack.RemoveAll(this);
  Component::OnDestroy();
}

// A missing memory card counts as too young, so no token leaves the device before the player's age
// can be checked.
bool PushNotificationsService::IsOldEnough() {
  const auto memoryCard = Service::Get<MemoryCard>();
  return memoryCard && memoryCard->user->IsMinimumCOPPAAge();
}

DateTime PushNotificationsService::LocalNow() const {
  return _timeService ? _timeService->Now() : DateTime::Now();
}

// Answers true when there is no environment to ask, so only an environment that says no blocks
// scheduling or brings up the popup.
bool PushNotificationsService::notificationsEnabled() const {
  const auto environment = Service::Get<EnvironmentManager>();
  return !_isAndroid || !environment || environment->AreNotificationsEnabled();
}

void PushNotificationsService::HandleTokenReceived(const std::string& token) {
  // Stored first, because both registrations read the token from the member and return at once
  // without it.
  _pushToken = token;
  RegisterWithBackend();
  RegisterWithSupportDesk();
  Preferences::SetInt(NOTIFICATIONS_ENABLED_KEY, 1);
  _notificationsEnabled = true;
}

// Can be called repeatedly: by a new token, by a finished login and by a retry. Without a token,
// an old enough player or a request service it does nothing.
void PushNotificationsService::RegisterWithBackend() {
  if (!_pushToken || !IsOldEnough() || !_requestService) return;
  const auto authenticator = _requestService->playFabAuthenticator;
  if (!authenticator) return;
  if (!authenticator->IsAuthenticated()) {
    // Dropping the earlier subscription keeps a single handler however often this is called while
    // logged out.
    authenticator->OnLoginSuccess.RemoveAll(this);
    authenticator->OnLoginSuccess.Add(this, [this](const PlayFabResult&) {
      // The handler works once. It removes itself and then starts over, and the login state is
      // checked again so that it does not simply subscribe anew.
      _requestService->playFabAuthenticator->OnLoginSuccess.RemoveAll(this);
      if (_requestService->playFabAuthenticator->IsAuthenticated()) RegisterWithBackend();
    });
    return;
  }
  const Json request =
      Json::Object({{"DeviceToken", *_pushToken},
                    {"SendPushNotificationConfirmation", true},
                    {"ConfirmationMessage", "Push notifications registered successfully"}});
  MakeShared<PlayFabApiRequest>(
      authenticator, PlayFabApiWrapper::AndroidDevicePushNotificationRegistration, request,
      PlayFabHandlers{.onError = Bind(this, &PushNotificationsService::HandleRegistrationError)})
      ->Execute();
}

// Retries a failed registration while the player is logged in. The count goes from 0 to 3 and is
// not reset, so the component makes at most three retries in its lifetime, even across several
// tokens.
void PushNotificationsService::HandleRegistrationError(const PlayFabError& /*error*/) {
  const auto authenticator = _requestService ? _requestService->playFabAuthenticator : nullptr;
  if (!authenticator || !authenticator->IsAuthenticated() ||
      _registerPlayFabPushNotificationsRetryCount >= 3)
    return;
  ++_registerPlayFabPushNotificationsRetryCount;
  StartRoutine([](Ref<PushNotificationsService> self) -> Routine {
    co_await RealSeconds(0.5);
    self->RegisterWithBackend();
  }(this));
}

void PushNotificationsService::RegisterWithSupportDesk() {
  if (!_pushToken || !IsOldEnough()) return;
  if (const auto desk = Service::Get<IHelpShift>()) desk->RegisterPushToken(*_pushToken);
}

// Forwards only messages whose "origin" is "helpshift"; one without that key or with another
// origin is dropped.
void PushNotificationsService::HandleMessageReceived(
    const std::map<std::string, std::string>& data) {
  const auto origin = data.find("origin");
  if (origin == data.end() || origin->second != "helpshift") return;
  if (const auto desk = Service::Get<IHelpShift>()) desk->HandlePushNotification(data);
}

// The keys are turned into text now, not at delivery, so a notification keeps the language and
// arguments of the moment it was scheduled. The transmitter's id has no effect here.
void PushNotificationsService::SchedulePushNotification(
    const std::string& /*transmitterId*/, const PushNotificationMessage& message,
    DateTime deliveryTime, const std::vector<FormatArg>& titleArguments,
    const std::vector<FormatArg>& bodyArguments) {
  if (_isAndroid && !notificationsEnabled()) return;
  const auto text = [this](const std::string& key, const std::vector<FormatArg>& arguments) {
    return _localizationService ? _localizationService->Localize(key, LocArgs(arguments))
                                : Localized(key, LocArgs(arguments));
  };
  LocalNotifications::Schedule({.title = text(message.title, titleArguments),
                                .body = text(message.body, bodyArguments),
                                .group = message.channel,
                                .deliveryTime = deliveryTime});
}

void PushNotificationsService::SchedulePushNotification(const std::string& transmitterId,
                                                        const std::string& titleKey,
                                                        const std::string& bodyKey,
                                                        DateTime deliveryTime) {
  // The message is built from two values, which leaves `channel` at its default, "MainChannel".
  SchedulePushNotification(transmitterId, PushNotificationMessage{titleKey, bodyKey}, deliveryTime);
}

void PushNotificationsService::OnApplicationPause(bool paused) {
  if (!LocalNotifications::Initialized()) return;
  if (paused) return ScheduleLocalNotifications();
  // What is still pending was written for the last time away; the next pause writes it anew.
  LocalNotifications::DismissAllDisplayed();
  LocalNotifications::CancelAllPending();
}

// Runs on each pause. A service that is not registered just adds no notification, and `now` is
// read once so that the lives and calendar times share one base.
void PushNotificationsService::ScheduleLocalNotifications() {
  const DateTime now = LocalNow();
  if (const auto inventory = Service::Get<InventoryService>()) {
    const int seconds = static_cast<int>(inventory->GetSecondsUntilFullLives());
    // Below one second the lives count as full and there is nothing to announce.
    if (seconds >= 1)
      SchedulePushNotification("lives", _livesRefilledMessage, now.AddSeconds(seconds));
  }
  if (const auto calendar = Service::Get<PrizeCalendarService>()) {
    // With 12 as the hour, a pause at 09:00 picks today's noon and one at 15:00 picks tomorrow's,
    // 12 + 24 = 36 hours after today's midnight. At exactly 12:00 the choice is still today's.
    const DateTime noon = now.Date().AddHours(PRIZE_CALENDAR_NOTIFICATION_TIME);
    const DateTime nextNoon = now.Date().AddHours(PRIZE_CALENDAR_NOTIFICATION_TIME + DAY_IN_HOURS);
    DateTime when = now > noon ? nextNoon : noon;
    // A prize collected less than a day ago moves today's noon to tomorrow; a time that is already
    // tomorrow's stays.
    if (calendar->GetDaysSinceLastCollect() < 1 && when == noon) when = nextNoon;
    SchedulePushNotification("prizeCalendar", _prizeCalendarMessage, when);
  }
  if (const auto gifts = Service::Get<GiftService>()) {
    for (const Shared<GiftConfig>& gift : gifts->GetCurrentAndFutureGifts()) {
      // A gift without its own message falls back to its header and body as text keys. A gift that
      // starts at 00:00 is announced at 11:00.
      const PushNotificationMessage message = gift->giftPushNotificationMessage.value_or(
          PushNotificationMessage{gift->giftHeader, gift->giftBody, "MainChannel"});
      SchedulePushNotification(
          gift->giftId, message,
          gift->giftTimeConstraint.startTime.AddHours(GIFT_SERVICE_NOTIFICATION_TIME));
    }
  }
  if (const auto events = Service::Get<LiveEvents>())
    events->ScheduleEventNotifications(SharedFrom<PushNotificationsService>(this));
  if (const auto deco = Service::Get<MetaDecoService>()) deco->SetupWarningAlerts();
}

bool PushNotificationsService::ShouldShowPushNotificationsPopup() const {
  if (!_isAndroid || notificationsEnabled()) return false;
  // A missing or unreadable date becomes the minimum date, so a player who was never asked passes
  // the 14-day test.
  const std::string seen = Preferences::GetString(NOTIFICATIONS_LAST_DATE_SEEN);
  const DateTime last = DateTime::TryParse(seen).value_or(DateTime::MinValue());
  return (LocalNow() - last).TotalDays() >= DAYS_BEFORE_NOTIFICATION_PROMPT;
}

bool PushNotificationsService::HasPopupForLocation(PopupLocation popupLocation) {
  const auto inventory = Service::Get<InventoryService>();
  return popupLocation == PopupLocation::AfterMatch3Game && ShouldShowPushNotificationsPopup() &&
         inventory && inventory->currentLives() < inventory->maxLives();
}

Shared<PopupInfoConfig> PushNotificationsService::GetPopupInfoConfig() {
  const auto info = MakeShared<PopupInfoConfig>();
  info->SetPriority(PopupPriority::AllowNotifications);
  return info;
}

void PushNotificationsService::DisplayPopup(Action<bool> onDisplayCompleted) {
  // Stored before the attempt, which may call it back at once with false.
  _popupCompleteCallback = std::move(onDisplayCompleted);
  AttemptPushNotificationsPopup();
}

// Tests the condition again because this method is public and can be called without DisplayPopup;
// the callback is then empty and is skipped.
void PushNotificationsService::AttemptPushNotificationsPopup() {
  if (!ShouldShowPushNotificationsPopup()) {
    // The exchange empties the member before the call, so a callback runs once even if it leads
    // back into this class.
    if (const auto callback = std::exchange(_popupCompleteCallback, nullptr)) callback(false);
    return;
  }
  const auto windows = WindowManager::Instance();
  windows->NavigateTo("NivoraNotificationsPopup");
  windows->OnBack.RemoveAll(this);
  windows->OnBack.Add(this, [this](WindowManager::BackResult, const std::string&,
                                   const std::string&) { HandleBack(); });
  // The date is written on display, so the 14 days start whatever the player does in the window.
  // "O" is the round-trip format, which TryParse can read back.
  Preferences::SetString(NOTIFICATIONS_LAST_DATE_SEEN, LocalNow().ToString("O"));
}

void PushNotificationsService::HandleBack() {
  WindowManager::Instance()->OnBack.RemoveAll(this);
  if (const auto callback = std::exchange(_popupCompleteCallback, nullptr)) callback(false);
}

}  // namespace quillmoor
