// The actors beside the board caught in their acts, and the harbour scene.
#include "apps/harness/commands/Exhibit.h"
#include "apps/shared/level/LevelDriver.h"
#include "game/match3/actors/AbstractBaseBehaviour.h"
#include "game/match3/actors/controllers/AbstractActionController.h"
#include "game/match3/actors/controllers/CollectTilesActionController.h"
#include "game/match3/actors/controllers/TurnActionController.h"
#include "game/match3/actors/worm/TunnelThroughBoardBehaviour.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/ui/hud/counters/UICounterPanel.h"

namespace harness {
namespace {

using namespace quillmoor;

std::vector<std::string> ListLevels() {
  return {"jackdaw", "badger", "otter", "woodpecker",     "squirrel", "owl",
          "pelican", "beaver", "worm",  "worm-and-robot", "cannons",  "jackdaws-beside"};
}

void ShowLevel(apps::HeadlessGame& game, const std::string& level) {
  apps::LevelDriver(game).Start(level);
  game.StepSeconds(1.5);
  const auto actors = FindComponents<AbstractBaseBehaviour>();
  const auto actor = actors.empty() ? nullptr : actors.front();
  if (!actor || !actor->actionController) {
    game.StepSeconds(1.5);
    return;
  }
  // An actor that acts every so many moves is brought to its turn as the moves would bring it,
  // so that its counter reads as after a real turn.
  if (const auto turns = actor->actionController.As<TurnActionController>())
    turns->SetTurnsNumber(turns->doActionAfterTurns);
  // One that gathers pieces is given its whole requirement, or its counter would spend pieces it
  // never had and read below zero as it fades.
  if (const auto collect = actor->actionController.As<CollectTilesActionController>();
      collect && collect->tilePair) {
    collect->SetCurrentDestroyTiles(collect->tilePair->numberRequired);
    if (actor->uiCounterPanel && actor->uiCounterPanel->destroyTile)
      actor->uiCounterPanel->SetCurrentDestroyTiles(collect->tilePair->numberRequired);
  }
  actor->actionController->ManageAction();
  for (int frame = 0; frame < 60 * 8 && !actor->IsActing(); ++frame) game.Step();
  // The worm's act is all underground: it is pictured coming out at the far end instead.
  if (actor.Is<TunnelThroughBoardBehaviour>()) {
    for (int frame = 0; frame < 60 * 20 && actor->IsActing(); ++frame) game.Step();
    game.StepSeconds(1.2);
    return;
  }
  game.StepSeconds(0.6);
}

const Registered<Exhibit> kActorBehaviours({"actor-behaviours", ListLevels, ShowLevel});

}  // namespace
}  // namespace harness
