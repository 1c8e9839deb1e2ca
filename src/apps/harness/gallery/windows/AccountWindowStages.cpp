// The choice between two saves comes when a sign-in finds a village on another device; the gallery
// makes up the two that it chooses between. The deletion's waiting popup stands while Apple's
// service revokes the account, which the gallery makes slow.
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Player.h"
#include "engine/system/Settings.h"
#include "game/backend/apple/SignInWithAppleService.h"
#include "game/backend/sync/MemoryCardSlotUIConfig.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "local/LocalServices.h"
#include "local/server/Server.h"

namespace harness {
namespace {

using namespace quillmoor;

Shared<MemoryCardSlotUIConfig> Save(std::string_view headerKey, int level, std::string coins,
                                    std::string date, bool recommended) {
  const auto save = MakeShared<MemoryCardSlotUIConfig>();
  save->headerText = Localized(headerKey);
  save->levelText = Localized("save_game_level", level);
  save->coinCountText = "<sprite=0> " + coins;
  save->dateText = std::move(date);
  save->isRecommended = recommended;
  return save;
}

Shared<MemoryCardSlotUIConfig> OnlineSave() {
  return Save("fb_online_save", 38, "2,450", "2026-12-27 19:42", true);
}

const Registered<WindowStage> kChooser({
    .name = "NivoraMemoryCardSynchronizationPopup",
    .parameters =
        [] {
          return WindowViewConfiguration::With(
              {{"localMemoryCardUIConfig",
                Save("fb_device_save", 12, "1,050", "2026-12-28 21:05", false)},
               {"cloudMemoryCardUIConfig", OnlineSave()},
               {"callback", Action<bool>([](bool) {})}});
        },
});

const Registered<WindowStage> kChosen({
    .name = "NivoraMemoryCardSynchronizationConfirmationPopup",
    .parameters =
        [] {
          return WindowViewConfiguration::With({{"memoryCardUIConfig", OnlineSave()},
                                                {"saveTypeString", "online_save"},
                                                {"isLocal", false}});
        },
});

/// The Apple sheet's answer, with the password chosen at the first sign-in.
void AnswerTheAppleSheet(apps::Player& player) {
  player.WaitFor("Sheet/Password");
  player.Type("hearth-pass");
  player.Tap("AppleSignInSheet(Clone)/Sheet/Accept");
  player.Tap("NivoraSignInWithAppleReconnectionSuccessfulPopup/Ok");
}

const Registered<WindowStage> kDeleting({
    .name = "DUROVILoadingPopUp",
    .prepare =
        [] {
          engine::Settings::Set("device.platform", "apple");
          engine::Settings::Set("device.osVersion", "16.4");
        },
    .open =
        [](apps::HeadlessGame& game) {
          apps::Player player(game);
          const auto apple = Service::Get<AbstractSignInWithAppleService>();
          apple->Login(Action<bool>([](bool) {}));
          AnswerTheAppleSheet(player);
          player.WaitUntil("the Apple sign-in", [apple] { return apple->IsAuthorizedWithToken(); });
          local::LocalServices::Current().GetServer().InjectFault("*/v1/revoke",
                                                                  local::Fault::Delay(60));
          WindowManager::Instance()->NavigateTo("DUROVILoadingPopUp",
                                                MakeShared<WindowViewConfiguration>());
          // The fresh log-in that gives the code to revoke.
          AnswerTheAppleSheet(player);
        },
    .settle = 1.5,
});

}  // namespace
}  // namespace harness
