/*
 * Lowers the move limit of a level when few levels of the main map are left. The loaded level is
 * kept in `_levelInfo` until a `LoseMoves` component is added; that event runs the range check,
 * applies the reduction and drops the level again. The AB test service is handed the same tables
 * that the reduction is read from, so an override must come before the component is added to count
 * for that level.
 */
#include "game/match3/flow/reduced/ReducedMovesAtEndGameManager.h"

#include "game/config/abtest/ABTestService.h"
#include "game/match3/board/loading/ZRLevelLoader.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ReducedMovesAtEndGameManager::ReducedMovesAtEndGameManager(
    Shared<ReducedMovesAtEndGameConfig> config, Shared<ABTestService> abTestService)
    : _config(std::move(config)), _abTestService(std::move(abTestService)) {
  ZRLevelLoader::OnLevelInfoLoaded.Add(this,
                                       [this](Shared<LevelInfo> level) { _levelInfo = level; });
  LoseMovesSerializer::OnLoseMovesComponentAdded.Add(
      this, &ReducedMovesAtEndGameManager::HandleOnLoseMovesAdded);
  if (!_abTestService) return;
  _abTestService->VariantsLoaded.Add(this, &ReducedMovesAtEndGameManager::ApplyABTestVariants);
  _abTestService->VariantsUpdated.Add(this, &ReducedMovesAtEndGameManager::ApplyABTestVariants);
  // The variants may have loaded before this object subscribed, in which case the load event has
  // already passed.
  if (_abTestService->variantsHaveLoaded) ApplyABTestVariants();
}

void ReducedMovesAtEndGameManager::ApplyABTestVariants() {
  for (const auto& range : _config->levelRangeFromEndConfigs)
    _abTestService->PerformOverrides(range->ReducedMovesAtEndGameTable);
}

int ReducedMovesAtEndGameManager::GetLevelsLeftToBeat() {
  const Shared<MemoryCard> memoryCard = Service::Get<MemoryCard>();
  const std::string map = QuillmoorConstants::PRIMARY_MAP_NAME;
  // With 100 levels on the map and level 97 next, this gives 3.
  return MetaMatch3Bridge::GetNumberOfLevelsForMap(memoryCard, map) -
         MetaMatch3Bridge::GetNextLevelNumberForMap(memoryCard, map);
}

Shared<LevelRangeFromEndConfig> ReducedMovesAtEndGameManager::GetLevelRangeFromEndConfig() const {
  const auto& ranges = _config->levelRangeFromEndConfigs;
  return ranges.empty() ? nullptr : ranges.front();
}

int ReducedMovesAtEndGameManager::GetLevelCountWhichActivatesReducedMoves() const {
  const Shared<LevelRangeFromEndConfig> range = GetLevelRangeFromEndConfig();
  return range ? range->numberOfLevelsFromEndForActivationFrom : 0;
}

bool ReducedMovesAtEndGameManager::IsLevelWithinRangeOfMoveReduction() const {
  const Shared<IMatch3GameMode> gameMode = BlackBoard::Instance()->gameMode;
  if (!gameMode || !gameMode->hasReducedMovesAtEndGame()) return false;
  const int levelsLeft = GetLevelsLeftToBeat();
  // With an activation count of 5, this holds for 1 to 5 levels left, but not for 0. Without a
  // configured range the count is 0, and no positive number passes.
  return levelsLeft != 0 && levelsLeft <= GetLevelCountWhichActivatesReducedMoves();
}

void ReducedMovesAtEndGameManager::HandleOnLoseMovesAdded(Ref<LoseMoves> loseMoves) {
  if (_levelInfo && IsLevelWithinRangeOfMoveReduction())
    AssignMoveReductionToLoseMoves(*_levelInfo, *loseMoves);
  // Runs whether or not moves were taken, so that one loaded level cannot reduce a second
  // component.
  Cleanup();
}

void ReducedMovesAtEndGameManager::AssignMoveReductionToLoseMoves(const LevelInfo& levelInfo,
                                                                  LoseMoves& loseMoves) const {
  const Shared<LevelRangeFromEndConfig> range = GetLevelRangeFromEndConfig();
  if (!range) return;
  const int wanted =
      range->ReducedMovesAtEndGameTable->GetReducedMoveCount(levelInfo.internalDifficultyCategory);
  // With 20 moves remaining, a wanted 3 leaves 17, and a wanted 25 is cut to 19 and leaves 1. The
  // inner `max` keeps the cap from going below 0 when no moves remain.
  const int reduction = std::min(wanted, std::max(loseMoves.remainingMoves() - 1, 0));
  loseMoves.startMoves -= reduction;
  loseMoves.SetRemainingMoves(loseMoves.remainingMoves() - reduction);
}

}  // namespace quillmoor
