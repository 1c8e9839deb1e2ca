// The windows of a level are shown over a level in play, as the level's own flow opens them.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Player.h"
#include "engine/system/Settings.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/win/WinPanelWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace harness {
namespace {

using namespace quillmoor;

/// What a won level of the early map pays.
constexpr int kLevelCoins = 45;
constexpr int kLevelStars = MetaMatch3Bridge::STARS_AWARDED_FOR_WIN;

const Registered<WindowStage> kLevelScreen({.name = "GameMain",
                                            .backdrop = Backdrop::level,
                                            .open = [](apps::HeadlessGame&) {}});

// The goals show for a moment as the level begins, and then give way to the board.
const Registered<WindowStage> kGoals({.name = "NivoraObjectivesPopup",
                                      .backdrop = Backdrop::level,
                                      .settle = 0.8});
const Registered<WindowStage> kQuit({.name = "NivoraMatch3QuitPopup", .backdrop = Backdrop::level});
const Registered<WindowStage> kGoalsPanel({.name = "ObjectivePanel", .backdrop = Backdrop::level});
const Registered<WindowStage> kFreeFall({.name = "FreeFallPanel", .backdrop = Backdrop::level});
// The older lesson panel: the owl says a line of the level's hints, with a button to go on.
const Registered<WindowStage> kLesson({
    .name = "TutorialPanel",
    .backdrop = Backdrop::level,
    .parameters =
        [] {
          return WindowViewConfiguration::WithList(
              {Localized("power_up_hint"), "", true, false, false});
        },
});

const Registered<WindowStage> kGoalsMet({
    .name = "NivoraObjectivesCompletePopup",
    .backdrop = Backdrop::level,
    .parameters =
        [] { return WindowViewConfiguration::WithList({"You've matched all the tiles"}); },
    .settle = 0.8,
});

const Registered<WindowStage> kOutOfMoves({
    .name = "NivoraExtenderScreen",
    .backdrop = Backdrop::level,
    .parameters = [] { return WindowViewConfiguration::With({}, WindowContext::Lose_OutOfMoves); },
});

const Registered<WindowStage> kLastChance({.name = "NivoraSecondaryExtenderScreen",
                                           .backdrop = Backdrop::level});
// The events' own out-of-moves screen lists what a running event would lose: the journey's pictures
// show it with its hearts at stake (bare, it is an empty box).
const Registered<WindowStage> kEventMoves({.name = "NivoraEventExtenderScreen",
                                           .shownBy = "journey"});

const Registered<WindowStage> kWin({
    .name = "WinPopup",
    .backdrop = Backdrop::level,
    .parameters =
        [] {
          return WindowViewConfiguration::With(
              {{WinPanelWindowLogic::LEVEL_REWARD_COINS, kLevelCoins},
               {WinPanelWindowLogic::LEVEL_REWARD_STARS, kLevelStars}});
        },
});

const Registered<WindowStage> kRetry({
    .name = "NivoraRetryPopup",
    .backdrop = Backdrop::level,
    .open = [](apps::HeadlessGame&) { MetaMatch3Bridge::ShowRetryPopup(); },
});

// The level button of the village opens the next level's popup.
const Registered<WindowStage> kPreLevel({
    .name = "NivoraPreLevelPopup",
    .backdrop = Backdrop::village,
    .open = [](apps::HeadlessGame& game) { apps::Player(game).Tap("MetaGameMain/NextLevel"); },
});

/// The next level's popup as a player past the first levels meets it. "advert": it offers a film
/// for a boost, when the network has one and the player has no extra moves of their own (levels 1
/// to 6 offer none). "tutorial-level": the firework night, whose boosts wait for its lessons, with
/// the tooltip of a boost tapped.
void ShowPreLevel(apps::HeadlessGame& game, const std::string& item) {
  const bool advert = item == "advert";
  if (advert) engine::Settings::Set("ads.network.fill", "yes");
  ReachBackdrop(game, Backdrop::village);
  const auto progress = Service::Get<MemoryCard>()->planetProgression;
  progress->AddProgression("Primary", "levelNodes");
  for (int level = 0; level < (advert ? 6 : 13); ++level)
    progress->AddOrUpdateProgression("Primary", "levelNodes", level, 3, 100);
  // The gallery's player has every tutorial behind them but this level's.
  if (!advert)
    Service::Get<MemoryCard>()->tutorials->ResetExecutedTutorial(
        "firework-night", save::Tutorials::TriggerType::LevelId);
  game.OpenDisplay();
  apps::Player player(game);
  player.Tap("MetaGameMain/NextLevel");
  player.WaitFor(advert ? "NivoraPreLevelPopup/WatchAd" : "NivoraPreLevelPopup");
  game.StepSeconds(2);
  if (!advert) {
    player.Tap("BombAndLineClear");
    game.StepSeconds(0.6);
  }
}

const Registered<Exhibit> kPreLevelAsMet(
    {"pre-level", [] { return std::vector<std::string>{"advert", "tutorial-level"}; },
     ShowPreLevel});

}  // namespace
}  // namespace harness
