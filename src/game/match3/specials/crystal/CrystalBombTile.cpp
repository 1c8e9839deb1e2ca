/*
 * Fires the power piece once a swap or a destruction sets it off, and finds targets for its
 * effect. Both ways lead through TriggerTileAbility, which settles destroyColor and launches the
 * effect unless the piece is part of a combination. A target request first lets listeners fill
 * manualTargetsForCrystalBomb and turns to aiSearchController if nothing usable was offered, so
 * InitComponent must have run before.
 */
#include "game/match3/specials/crystal/CrystalBombTile.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"
#include "game/match3/specials/crystal/CrystalBombStrategies.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/specials/targeting/Obstacles.h"

namespace quillmoor {

ENGINE_DESCRIBE(CrystalBombTile) { ENGINE_FIELDS(winConditionAction); }

void CrystalBombTile::InitComponent() {
  Base::InitComponent();
  aiSearchController = Match3Manager::Instance()->aiSearchController;
  manualTargetsForCrystalBomb.clear();
  OnCrystalBombTileCreated(this);
}

void CrystalBombTile::RaiseEventTileSwitchAnimBegan(Ref<AbstractTile> neighborTile) {
  Base::RaiseEventTileSwitchAnimBegan(neighborTile);
  // Set as the swap begins because the ability may run when it ends. Swapped with a tile of colour
  // 3 it becomes 3; a neighbour of colour 0 leaves the choice to ChooseDestroyColor.
  destroyColor = neighborTile ? neighborTile->tileColor : tileColor;
}

void CrystalBombTile::RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) {
  if (isMossTarget) return;
  Base::RaiseEventTileSwitchAnimEnded(neighborTile);
  // Something may have set it off during the swap.
  if (!IsSetOffBy(neighborTile) || !useDestroyEffect) return;
  SetAffectedByGravity(false);
  TriggerTileAbility();
}

void CrystalBombTile::TileDestroy(bool useEffect, bool usePoints, bool useSound,
                                  bool useBulkFxSound) {
  if (_isInFinalDestroyStage) return;
  if (Fires(useEffect)) {
    isDestroying = true;
    SetAffectedByGravity(false);
    TriggerTileAbility();
    OnCrystalBombTileDestroyed(this);
  } else {
    ReportSwappedPair(Reporter::TappedSecond);
  }
  // Reached after firing as well, whereas BombTile leaves its removal to a later call.
  Base::TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
}

void CrystalBombTile::TriggerTileAbility() {
  Base::TriggerTileAbility();
  SelectAndStartDestroySequence();
}

void CrystalBombTile::SelectAndStartDestroySequence() {
  // 0 stands for no colour chosen yet. A combined piece gets its colour here too, though its
  // effect is not launched.
  if (destroyColor == 0) destroyColor = ChooseDestroyColor();
  if (!isTriggerCombined) SpawnEffect();
}

int CrystalBombTile::ChooseDestroyColor() {
  const auto spawner = Match3Manager::Instance()->probabilisticSpawnController;
  std::set<int> colors;
  for (int color = 0; color < std::ssize(spawner->TileColorCountNormal); ++color) {
    // The set holds a colour once, whatever its count: counts of 0, 5 and 1 give colours 1 and 2
    // the same chance.
    if (spawner->TileColorCountNormal[color] > 0) colors.insert(color);
  }
  if (colors.empty()) {
    // With no plain tiles counted, the colours of the power pieces on the board are used instead.
    for (const auto& tile : board->GetAllTilesInBoard()) {
      if (tile->isTrigger && tile->tileColor != 0) colors.insert(tile->tileColor);
    }
  }
  return colors.empty() ? spawner->GetRandomUnweightedTileColor() : Random::Pick(colors);
}

AISearchTarget CrystalBombTile::GetBestTarget(const PieceSet& alreadyChosen) {
  const AISearchData searchData{.IsOnCarpet = Obstacles::IsCarpeted(BoardPiece())};
  AISearchTarget target = CheckManualTargets();
  if (!target) target = aiSearchController->GetCrystalBombTarget(searchData);
  if (target && alreadyChosen.contains(target.GetPiece())) {
    // Goes past the manual offers, and the answer is returned without another look at
    // alreadyChosen.
    return aiSearchController->GetCrystalBombTarget(searchData);
  }
  return target;
}

std::vector<AISearchTarget> CrystalBombTile::GetBestTargets(int quantity) {
  std::vector<AISearchTarget> targets;
  for (int asked = 0; asked < quantity; ++asked) {
    if (const AISearchTarget target = GetBestTarget()) targets.push_back(target);
  }
  return targets;
}

AISearchTarget CrystalBombTile::CheckManualTargets() {
  // Cleared first so that offers from an earlier search do not count. The handlers have to fill
  // the list during the event call, as it is read right after; the first offer that survives the
  // filter wins.
  manualTargetsForCrystalBomb.clear();
  OnCrystalBombSeeksManualTargets(this);
  AISearchResult offered(manualTargetsForCrystalBomb);
  offered.RemoveUntargetableTargets();
  if (offered.IsEmpty()) return {};
  manualTargetsForCrystalBomb = offered.tiles;
  return AISearchTarget(offered.tiles.front());
}

void CrystalBombTile::GetActionFromWinCondition(ValueList& condition,
                                                std::vector<std::string>& action) const {
  const auto root = Match3Manager::Instance()->WinConditions();
  const auto goals = root->GetWinConditions();
  const ValueList wants = root->GetCondition();
  const std::size_t actionsBefore = action.size();
  for (const PairWinConditionAction& pair : winConditionAction->pairs) {
    const auto goal =
        std::ranges::find(goals, pair.winCondition, [](auto one) { return one->GetType().Name(); });
    if (goal == goals.end()) continue;
    // Goals and wants are matched by position: a goal found at index 2 takes the want at index 2.
    condition.push_back(wants.at(goal - goals.begin()));
    action.push_back(pair.action);
  }
  // Compared with the size on entry, since the caller's list may already hold something. Without a
  // match one basic pair is added, so both lists grow by at least one.
  if (action.size() > actionsBefore) return;
  condition.push_back(wants.empty() ? Value() : wants.front());
  action.push_back(CrystalActionBasicTiles::StaticType().Name());
}

void CrystalBombTile::FilterAndCleanCandidates(std::vector<TileList>& candidates) {
  for (TileList& list : candidates) {
    // An emptied list is kept, so the others do not move up in rank.
    std::erase_if(list, [](Ref<AbstractTile> tile) { return !IsValidTarget(tile); });
  }
}

}  // namespace quillmoor
