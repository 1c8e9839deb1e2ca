// The hamper harvest as a player meets it: its intro with the chests to fill, and a level into
// which hampers drop.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/events/EventStage.h"
#include "apps/shared/Onlooker.h"
#include "apps/shared/level/LevelDriver.h"
#include "game/events/EventService.h"
#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/startup/boot/Service.h"

namespace harness {
namespace {

using namespace quillmoor;

// Shows the harvest either as its intro popup, with a chest tapped open or not, or as a level
// played until a hamper lies on the board. Both ways begin from the same village and the same
// active event, and nothing more is staged when that event is not running.
constexpr char kDuringTheHarvest[] = "2027-01-27T10:00:00Z";

std::vector<std::string> ListHamper() { return {"hamper-intro", "hamper-chest", "hamper-level"}; }

void ShowHamper(apps::HeadlessGame& game, const std::string& item) {
  ReachTheEvents(game, kDuringTheHarvest, 11);
  game.OpenDisplay();
  const auto hamper = Service::Get<EventService>()
                          ->GetActiveEventOfGivenType<EventInstanceMatch3CollectibleSpawner>(true);
  if (!hamper) return;
  if (item == "hamper-intro" || item == "hamper-chest") {
    // The progress is added before the popup opens, so that the intro's track is already partly
    // filled.
    hamper->prizeTrackProcessor->AddPrizeTrackProgress(12);
    ShowTheIntroAgain(*hamper);
    game.StepSeconds(3);
    if (item == "hamper-chest") {
      // The next chest to fill, tapped: what it holds.
      const auto trackers = apps::Onlooker::Find("Tracker");
      const auto progress =
          trackers.empty()
              ? nullptr
              : trackers.front()->GetComponent<EventMatch3CollectibleSpawnerEventProgress>();
      if (progress)
        for (const auto& [threshold, dot] : progress->collectibleSpawnerDotList) {
          // Chests already claimed are passed over in the list's order. The loop ends at the first
          // unclaimed one, even if it has no point to tap.
          if (!dot || dot->Claimed()) continue;
          const Ref<Transform> chest = dot->transform->Find("Chest");
          if (const auto at = chest ? apps::Onlooker::PointOf(chest->sceneObject) : std::nullopt)
            game.Tap(*at);
          break;
        }
      game.StepSeconds(1);
    }
    return;
  }
  PutAwayTheVillagesPopups(game);
  Service::Get<EventService>()->GetActiveMatch3Events();
  apps::LevelDriver level(game);
  level.Start("12");
  // Until a hamper has dropped in.
  for (int move = 0; move < 12 && hamper->collectiblesOnBoard() == 0; ++move) {
    // Each round lets the board settle before it moves, and then gives a hamper time to drop. The
    // loop stops at the first hamper or after 12 moves, so a level without a drop still ends in a
    // picture.
    level.WaitForStableBoard();
    level.MakeBestMove();
    game.StepSeconds(1.5);
  }
  // The last move may still be falling when the loop ends.
  level.WaitForStableBoard();
}

const Registered<Exhibit> kHamper({"hamper", ListHamper, ShowHamper});

}  // namespace
}  // namespace harness
