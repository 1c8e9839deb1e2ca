// The composed actors of the board caught in their acts, and the scenes beside the board.
#include "apps/harness/commands/Exhibit.h"
#include "apps/shared/level/LevelDriver.h"
#include "game/match3/actors/controllers/CollectTilesActionController.h"
#include "game/match3/actors/veltrin/VeltrinBaseBehaviour.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/counters/UICounterPanel.h"

namespace harness {
namespace {

using namespace quillmoor;

std::vector<std::string> ListLevels() {
  return {"fox-juggler", "owl-and-swallows", "badger-and-hare", "raccoon-parcels", "frog-pond",
          "meadow-run",  "dune-crossing",    "scene-night",     "scene-peckers",   "scene-steamer",
          "scene-inn",   "scene-patrol",     "intro-chase",     "robot-workshop"};
}

/// Fills the first composed actor's counter, so that it acts.
Ref<VeltrinBaseBehaviour> StartAnAct() {
  for (const auto& actor : FindComponents<VeltrinBaseBehaviour>()) {
    const auto collect = actor->GetComponent<CollectTilesActionController>();
    if (!collect || !collect->tilePair || !actor->uiCounterPanel) continue;
    const auto sender = actor->uiCounterPanel->GetSendSpecificTileToUI();
    const auto& goal = *collect->tilePair;
    int sent = 0;
    for (const auto& tile : Match3Manager::Instance()->gameBoard()->GetAllTilesInBoard()) {
      if (sent >= goal.numberRequired) break;
      if (!tile || tile->tileType != 0 || tile->tileColor != goal.tileColor) continue;
      sender->ManualSendToUI(tile);
      ++sent;
    }
    return actor;
  }
  return nullptr;
}

void ShowLevel(apps::HeadlessGame& game, const std::string& level) {
  apps::LevelDriver(game).Start(level);
  game.StepSeconds(1.5);
  const auto actor = StartAnAct();
  if (!actor) {
    game.StepSeconds(1.5);
    return;
  }
  for (int frame = 0; frame < 60 * 8 && !actor->IsActing(); ++frame) game.Step();
  game.StepSeconds(0.7);
}

const Registered<Exhibit> kActors({"board-actors", ListLevels, ShowLevel});

}  // namespace
}  // namespace harness
