// Windows that announce something given or offered: each is shown with one that the game's
// content holds.
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Player.h"
#include "engine/assets/Assets.h"
#include "game/economy/gifts/GiftConfig.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardData.h"
#include "game/match3/specials/boosts/BoostConfig.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/popups/configurable/ConfigurablePopupInfoConfig.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace harness {
namespace {

using namespace quillmoor;

/// The boost that the boost windows show: one that the early levels offer.
constexpr char kBoost[] = "Rainbow";

ValueList Boost() {
  return {Assets::Get<BoostConfig>(fmt::format("BoostConfig_{}", kBoost)),
          Assets::Get<InGameBoostConfig>(fmt::format("InGameBoost_{}", kBoost))};
}

const Registered<WindowStage> kGift({
    .name = "NivoraClaimGiftPopup",
    .backdrop = Backdrop::village,
    .open =
        [](apps::HeadlessGame&) {
          const auto gifts = Assets::Get<GiftConfigList>("GiftConfigList");
          WindowManager::Instance()->NavigateTo(
              "NivoraClaimGiftPopup",
              WindowViewConfiguration::WithList({gifts->giftConfigs.at(0)}));
        },
});

const Registered<WindowStage> kNews({
    .name = "NivoraConfigurablePopup",
    .backdrop = Backdrop::village,
    .parameters =
        [] {
          return WindowViewConfiguration::With(
              {{"closeButtonCallback", Action<bool>([](bool) {})},
               {"configurablePopupConfig",
                Assets::Get<ConfigurablePopupInfoConfig>("ConfigurablePopup_LanternNight")}});
        },
});

// The pre-level popup's boost buttons open it for a boost that the player has none of.
const Registered<WindowStage> kBuyBoost({
    .name = "NivoraBuyBoostPopup",
    .backdrop = Backdrop::village,
    .open =
        [](apps::HeadlessGame& game) {
          apps::Player(game).Tap("MetaGameMain/NextLevel");
          apps::Player(game).WaitFor("NivoraPreLevelPopup");
          game.StepSeconds(1);
          WindowManager::Instance()->NavigateTo("NivoraBuyBoostPopup",
                                                WindowViewConfiguration::WithList(Boost()));
        },
});

const Registered<WindowStage> kBoostUnlocked({
    .name = "NivoraBoostUnlockedPopup",
    .backdrop = Backdrop::level,
    .open =
        [](apps::HeadlessGame&) {
          ValueList parameters = Boost();
          parameters.push_back(Action<>([] {}));
          WindowManager::Instance()->NavigateTo("NivoraBoostUnlockedPopup",
                                                WindowViewConfiguration::WithList(parameters));
        },
});

const Registered<WindowStage> kRoomUnlocked({
    .name = "RoomUnlockedPopup",
    .backdrop = Backdrop::village,
    .open =
        [](apps::HeadlessGame&) {
          // As a room greets the player on the first visit.
          PrizePopupConfig::Granting(Assets::Get<RewardData>("Reward_ChestBronze"),
                                     Localized("VaruriDirazo_Welcome"))
              ->Open("RoomUnlockedPopup");
        },
});

}  // namespace
}  // namespace harness
