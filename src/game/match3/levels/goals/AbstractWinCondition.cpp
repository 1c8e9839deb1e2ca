/*
 * Holds the steps that goals share: waiting for the HUD before asking for displays, and turning a
 * successful check into either a latch or an event. A derived goal supplies the counts and the
 * check, and the progress here is computed from those counts. `InitComponent` has to run first,
 * since it makes the subscription that leads to `InitializeGoalInfo`.
 */
#include "game/match3/levels/goals/AbstractWinCondition.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/document/LevelInfo.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractWinCondition) { ENGINE_FIELDS(dontRaiseWin); }

void AbstractWinCondition::InitComponent() {
  // Removing first keeps a repeated initialisation from subscribing twice.
  Match3Manager::OnLevelUIInitialized.RemoveAll(this);
  Match3Manager::OnLevelUIInitialized.Add(this, &Self::HandleOnLevelUIInitialized);
}

void AbstractWinCondition::HandleOnLevelUIInitialized() {
  // One announcement is enough; another `InitComponent` is needed to listen again.
  Match3Manager::OnLevelUIInitialized.RemoveAll(this);
  InitializeGoalInfo();
}

void AbstractWinCondition::CheckWin() {
  if (Check()) RaiseOnWinChecked();
}

void AbstractWinCondition::RaiseOnWinChecked() {
  // Only this branch sets the latch, so a goal that raises its own win leaves
  // `isConditionAchieved` as it was.
  if (dontRaiseWin) {
    isConditionAchieved = true;
  } else {
    OnWinChecked();
  }
}

int AbstractWinCondition::GetObjectivesLeft(std::string_view identifier) const {
  return GetTotalObjectiveCount(identifier) - GetCollectedCount(identifier);
}

float AbstractWinCondition::CalculateObjectiveProgress() const {
  return Fraction(GetCollectedCount(), GetTotalObjectiveCount());
}

void AbstractWinCondition::UpdateGoalInfo(Ref<AbstractWinCondition> goal, const std::string& text,
                                          const std::string& decrementText,
                                          Ref<AbstractTile> tile) {
  OnUpdateGoalInfo(goal, text, decrementText, tile);
}

void AbstractWinCondition::CreateAndInitializeGoalInfo(const std::string& text,
                                                       bool usesSendSpecificTile,
                                                       Shared<DestroyTilesPair> tilePair,
                                                       Shared<LayerClearPair> layerClearPair) {
  OnCreateAndInitializeGoalInfo(this, text, usesSendSpecificTile, tilePair, layerClearPair);
}

void AbstractWinCondition::LaunchNewStartReachedEvent(int value) {
  starsReached = value;
  OnNewStarReached(value);
}

int AbstractWinCondition::BoardIndex() const {
  const auto board = GetComponentInParent<Board>(Inactive::Include);
  return board ? board->levelPosition : 0;
}

// The span borrows the level's own list, so it must not outlive it. For the board at position 1 of
// three it covers the last two; a position past the end gives an empty span.
std::span<const BoardInfo> AbstractWinCondition::RemainingBoards() const {
  const Shared<LevelInfo>& level = BlackBoard::Instance()->levelInfo();
  if (!level || BoardIndex() >= std::ssize(level->boards)) return {};
  return std::span(level->boards).subspan(BoardIndex());
}

// The casts avoid integer division, which would turn 3 of 4 into 0 instead of 0.75.
float AbstractWinCondition::Fraction(int done, int total) {
  return total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1;
}

}  // namespace quillmoor
