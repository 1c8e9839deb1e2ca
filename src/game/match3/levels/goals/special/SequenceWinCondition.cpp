/*
 * Runs a goal of matches to be made in a fixed order. InitComponent settles the sequence, drawing
 * its colours if asked to, and only then subscribes to the board's signals. Each fitting match
 * raises the count, and a routine holds the next target back until the board is stable.
 */
#include "game/match3/levels/goals/special/SequenceWinCondition.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/Match.h"
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"
#include "game/match3/obstacles/ice/IceBlockerTile.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(TargetMatch) { ENGINE_FIELDS(color, matchSize); }
ENGINE_DESCRIBE(RandomColorTargetMatch) { ENGINE_FIELDS(matchSize, repetitions); }
ENGINE_DESCRIBE(SequenceWinCondition) {
  ENGINE_FIELDS(_isRandomColorSequence, _randomColorsSequence, _sequence);
}

void SequenceWinCondition::InitComponent() {
  Base::InitComponent();
  if (_isRandomColorSequence) InitializeRandomColorSequence();
  if (_sequence.empty()) return Log::Error("The sequence goal of {} has no targets", Name());
  _currentTargetMatch = _sequence.front();
  Match3Logic::OnDestroyMatch.Add(this, &Self::HandleOnDestroyMatch);
  Match3Logic::OnStableBoard.Add(this, [this] { isWaitingForNextSequence = false; });
}

void SequenceWinCondition::OnDisable() {
  RemoveAll(this, Match3Logic::OnDestroyMatch, Match3Logic::OnStableBoard);
}

// Unrolls the entries into single targets: sizes 3 and 4 with 2 and 1 repetitions give three
// targets of sizes 3, 3 and 4, each with its own draw. A written _sequence is discarded.
void SequenceWinCondition::InitializeRandomColorSequence() {
  _sequence.clear();
  for (const RandomColorTargetMatch& entry : _randomColorsSequence) {
    for (int i = 0; i < entry.repetitions; ++i)
      _sequence.push_back({GetRandomColor(), entry.matchSize});
  }
}

int SequenceWinCondition::GetRandomColor() {
  if (_randomColorsAvailable.empty()) FillRandomColorsAvailable();
  if (_randomColorsAvailable.empty()) {
    Log::Error("The sequence goal of {} finds no colour that the level spawns", Name());
    return 0;
  }
  // The bag's last colour waits until it is the only one left.
  const int index =
      Random::Range(0, std::max(static_cast<int>(_randomColorsAvailable.size()) - 1, 0));
  _lastRandomColor = _randomColorsAvailable.at(index);
  _randomColorsAvailable.erase(_randomColorsAvailable.begin() + index);
  return _lastRandomColor;
}

void SequenceWinCondition::FillRandomColorsAvailable() {
  // A new bag leaves out the colour drawn last, so that a refill does not repeat it at once: with
  // colours 1, 2 and 3 and a last draw of 3, the bag holds 1 and 2. A lone colour stays, or the
  // bag would be empty.
  _randomColorsAvailable =
      Match3Manager::Instance()->probabilisticSpawnController->GetAllSpawnableColors();
  const auto last = std::ranges::find(_randomColorsAvailable, _lastRandomColor);
  if (last != _randomColorsAvailable.end() && _randomColorsAvailable.size() > 1)
    _randomColorsAvailable.erase(last);
}

void SequenceWinCondition::HandleOnDestroyMatch(Shared<Match> match) {
  // Matches made while the board is still settling, or after the last target, count for nothing.
  if (!_currentTargetMatch || isWaitingForNextSequence) return;
  const auto isOfTarget = [this](Ref<AbstractTile> tile) {
    return tile->tileColor == _currentTargetMatch->color && !tile.Is<IceBlockerTile>();
  };
  // One tile of another colour, or one IceBlockerTile, rules out the whole match.
  if (!std::ranges::all_of(*match, isOfTarget)) return;

  // A larger match still counts once: for size 4, a match of 5 is one step and a match of 3 is
  // none.
  if (match->NumberOfTilesWithinMatch() >= _currentTargetMatch->matchSize) {
    if (++_totalMatchsDone < TotalMatchsToDo()) {
      StartRoutine(UpdateTarget());
    } else {
      // Cleared before the event, so listeners that ask for the current target already find none.
      _currentTargetMatch.reset();
      OnAllTargetsFinished();
    }
  }
  CheckWin();
}

Routine SequenceWinCondition::UpdateTarget() {
  OnTargetMatchFinished(*_currentTargetMatch);
  isWaitingForNextSequence = true;
  co_await While([this] { return isWaitingForNextSequence; });
  // The count was raised before this routine began and stands still during the wait, so it is the
  // index of the next target: 1 after the first match.
  _currentTargetMatch = _sequence.at(_totalMatchsDone);
  OnNewTargetMatch(*_currentTargetMatch);
}

AbstractWinCondition::Status SequenceWinCondition::winConditionStatus() const {
  return {{"match_sequence", CalculateObjectiveProgress()}};
}

}  // namespace quillmoor
