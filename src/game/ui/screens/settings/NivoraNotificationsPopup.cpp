/*
 * Reports the player's way through the popup under one feature name: "view" at the show, then "no"
 * or "yes" for the button pressed, and "close" at the exit. Both buttons leave through ExitButton,
 * so one answer sends two interactions, for example "yes" and then "close". The notifications
 * service is fetched at each show and called by the yes button alone.
 */
#include "engine/reflect/Describe.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/notifications/PushNotificationsService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

/// "NivoraNotificationsPopup": asks whether the game may send notifications.
class NivoraNotificationsPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraNotificationsPopup, NivoraWindowLogic)

 public:
  static constexpr char kFeature[] = "allow_pushnotes";

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void ExitButton() override;

  void OnNotNowButtonClicked();
  void OnNotifyMeButtonClicked();

 private:
  void Send(const std::string& interaction) {
    ZuraService::SendGameInteraction(interaction, kFeature);
  }

  Ref<PushNotificationsService> _pushNotifications;
};

ENGINE_DESCRIBE(NivoraNotificationsPopup) {
  ENGINE_METHODS(OnNotNowButtonClicked, OnNotifyMeButtonClicked);
}

void NivoraNotificationsPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  _pushNotifications = GameManager::Instance()->pushNotificationsService;
  Send("view");
}

void NivoraNotificationsPopup::OnNotNowButtonClicked() {
  Send("no");
  ExitButton();
}

void NivoraNotificationsPopup::OnNotifyMeButtonClicked() {
  // Without the service the request is skipped, but the answer is still reported and the popup
  // still closes.
  if (_pushNotifications) _pushNotifications->AcceptPushNotifications();
  Send("yes");
  ExitButton();
}

void NivoraNotificationsPopup::ExitButton() {
  Base::ExitButton();
  Send("close");
}

}  // namespace quillmoor
