// The actors of the board caught in their acts, composed or not, and the scenes beside the board.
#include "apps/harness/commands/Exhibit.h"
#include "apps/shared/level/LevelDriver.h"
#include "game/match3/actors/AbstractBaseBehaviour.h"
#include "game/match3/actors/controllers/AbstractActionController.h"
#include "game/match3/actors/controllers/CollectTilesActionController.h"
#include "game/match3/actors/controllers/TurnActionController.h"
#include "game/match3/actors/veltrin/VeltrinBaseBehaviour.h"
#include "game/match3/actors/worm/TunnelThroughBoardBehaviour.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/counters/UICounterPanel.h"

namespace harness {
namespace {

using namespace quillmoor;

/// Starts the level and lets it settle; then `bringToItsAct` gives the actor that it names what
/// it acts on, and the game plays until that actor acts and `settle` seconds more. Without one,
/// the level goes on a while.
void ShowAnAct(apps::HeadlessGame& game, const std::string& level,
               const std::function<Ref<AbstractBaseBehaviour>()>& bringToItsAct, double settle) {
  apps::LevelDriver(game).Start(level);
  game.StepSeconds(1.5);
  const auto actor = bringToItsAct();
  if (!actor) {
    game.StepSeconds(1.5);
    return;
  }
  for (int frame = 0; frame < 60 * 8 && !actor->IsActing(); ++frame) game.Step();
  // The worm's act is all underground: it is pictured coming out at the far end instead.
  if (actor.Is<TunnelThroughBoardBehaviour>()) {
    for (int frame = 0; frame < 60 * 20 && actor->IsActing(); ++frame) game.Step();
    game.StepSeconds(1.2);
    return;
  }
  game.StepSeconds(settle);
}

// Composed actors.

std::vector<std::string> ListComposed() {
  return {"fox-juggler", "owl-and-swallows", "badger-and-hare", "raccoon-parcels", "frog-pond",
          "meadow-run",  "dune-crossing",    "scene-night",     "scene-peckers",   "scene-steamer",
          "scene-inn",   "scene-patrol",     "intro-chase",     "robot-workshop"};
}

/// Fills the first composed actor's counter, so that it acts.
Ref<AbstractBaseBehaviour> StartAComposedAct() {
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

const Registered<Exhibit> kActors({"board-actors", ListComposed,
                                   [](apps::HeadlessGame& game, const std::string& level) {
                                     ShowAnAct(game, level, StartAComposedAct, 0.7);
                                   }});

// The actors beside the board, and the harbour scene.

std::vector<std::string> ListBeside() {
  return {"jackdaw", "badger", "otter", "woodpecker",     "squirrel", "owl",
          "pelican", "beaver", "worm",  "worm-and-robot", "cannons",  "jackdaws-beside"};
}

/// Brings the first actor to its turn.
Ref<AbstractBaseBehaviour> StartAnActBeside() {
  const auto actors = FindComponents<AbstractBaseBehaviour>();
  const auto actor = actors.empty() ? nullptr : actors.front();
  if (!actor || !actor->actionController) return nullptr;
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
  return actor;
}

const Registered<Exhibit> kActorBehaviours({"actor-behaviours", ListBeside,
                                            [](apps::HeadlessGame& game, const std::string& level) {
                                              ShowAnAct(game, level, StartAnActBeside, 0.6);
                                            }});

}  // namespace
}  // namespace harness
