/*
 * Makes a controller for a level that lists troll crystals, hands it their configurations, and
 * places the crystals when InitComponent runs, so the configurations must be added before that.
 * Two flags then track a burst: the colour bomb's event lowers the exploding one, and a stable
 * board lowers the launching one only after that.
 */
#include "game/match3/obstacles/trollcrystal/TrollCrystalCreatorController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/effects/rainbow/BoardClearingColorBomb.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/specials/targeting/AISearchController.h"

namespace quillmoor {
namespace {

const ControllerBuilder kTrollCrystals(
    ControllerInfo::TROLL_CRYSTAL_CREATOR_TOKEN,
    [](const ControllerContext& board) -> Ref<SceneNode> {
      if (board.info.trollCrystals.empty()) return nullptr;
      const auto creator = board.Instantiate<TrollCrystalCreatorController>();
      for (const TrollCrystalInfo& info : board.info.trollCrystals) {
        // A crystal whose origin is off the board is left out.
        if (!board.IsOnBoard(info)) continue;
        // The inner braces fill the base configuration and the rest follow the order of
        // TrollCrystalConfiguration's own fields. Those are all integers, so reordering them would
        // swap values without a compile error.
        creator->AddTrollCrystalConfiguration({{info.rowOrigin, info.columnOrigin, info.Columns(),
                                                info.Rows(), info.isMagnetPriority},
                                               info.trollCrystalType,
                                               info.hitsToSpawn,
                                               info.startingHits});
      }
      return creator;
    });

}  // namespace

ENGINE_DESCRIBE(TrollCrystalCreatorController) { ENGINE_FIELDS(trollCrystalPrefab); }

void TrollCrystalCreatorController::InitComponent() {
  const auto manager = Match3Manager::Instance();
  manager->aiSearchController->AddLevelAISearch("Auxiliar Panel");
  for (const auto& crystal : BoardCoverer::PlaceOnTheBoard(
           trollCrystalPrefab, _trollCrystalConfigurations, Ref<Self>(this)))
    _trollCrystalInstances.push_back(crystal);
  Match3Logic::OnStableBoard.Add(this, &Self::HandleOnStableBoard);
  ZRDestroyEffect_TrollCrystalColorBomb::OnTrollCrystalBombExploded.Add(
      this, &Self::HandleOnTrollCrystalBombExploded);
}

// Both events are static and outlive the controller, so the handlers added in InitComponent have
// to come off here.
void TrollCrystalCreatorController::OnDisable() {
  Match3Logic::OnStableBoard.Remove(this, &Self::HandleOnStableBoard);
  ZRDestroyEffect_TrollCrystalColorBomb::OnTrollCrystalBombExploded.Remove(
      this, &Self::HandleOnTrollCrystalBombExploded);
}

// A board that comes to rest while the blast still runs changes nothing; the launching flag waits
// for the next stable board after the bomb's event.
void TrollCrystalCreatorController::HandleOnStableBoard() {
  if (!_trollCrystalIsExploding) _trollCrystalIsLaunching = false;
}

}  // namespace quillmoor
