/*
 * Runs an ordered list of move finders over the board to tell which moves are possible. The order
 * is a priority: the searches for a single move stop at the first finder that yields one.
 * InitComponent has to come first, since it fills both the working list and the full copy from
 * which ModifyTemporarillyPossibleMatchedFinderPriorities later picks.
 */
#include "game/match3/matching/moves/PossibleMatchesController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/config/BoardAssets.h"
#include "game/match3/matching/moves/PossibleMatchFinders.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(PossibleMatchesController) { ENGINE_FIELDS(assetPossibleMatchesFinder); }

// Keeps the order of the asset's entries. A name that gives no finder is logged and left out, and
// the rest still load.
void PossibleMatchesController::InitComponent() {
  possibleMatchesFinders.clear();
  for (const SimpleAction& entry : assetPossibleMatchesFinder->simpleActions) {
    if (auto finder = CreateByName<AbstractPossibleMatchFinder>(entry.action)) {
      possibleMatchesFinders.push_back(std::move(finder));
    } else {
      Log::Error("{} names \"{}\", which is no move finder", assetPossibleMatchesFinder->name,
                 entry.action);
    }
  }
  _originalPossibleMatchesFinders = possibleMatchesFinders;
}

void PossibleMatchesController::FindPossibleMatches(PossibleMatchList& list,
                                                    bool removeRedundantMatches) const {
  // The cells form the outer loop because SharedLook helps only while the shape finders get the
  // same cell one after another.
  const PossibleShapeMatchesFinder::SharedLook shared;
  for (const auto& piece : AbstractPossibleMatchFinder::UsablePieces()) {
    for (const auto& finder : possibleMatchesFinders) finder->FindPossibleMatches(piece, list);
  }
  if (!removeRedundantMatches) return;

  // The comparison needs a copy, as erase_if shifts the list while it runs. If the same tile and
  // direction are recorded with 3 and with 5 tiles, the 3 goes; records of equal size both stay.
  const PossibleMatchList all = list;
  std::erase_if(list, [&](const PossibleMatch& move) {
    return std::ranges::any_of(all, [&](const PossibleMatch& other) {
      return other.toMoveTile == move.toMoveTile && other.directionToMove == move.directionToMove &&
             other.matcheableTiles.size() > move.matcheableTiles.size();
    });
  });
}

PossibleMatchesController::Finders PossibleMatchesController::InSearchOrder(
    bool checkLinearsFirst) const {
  // Reorders a copy, so the configured order survives: square, linear, half cross becomes linear,
  // square, half cross.
  Finders finders = possibleMatchesFinders;
  if (checkLinearsFirst) {
    std::ranges::stable_partition(finders, &Finders::value_type::Is<PossibleLinearMatchesFinder>);
  }
  return finders;
}

bool PossibleMatchesController::IsThereFirstPossibleMatch(bool checkLinearsFirst) const {
  return std::ranges::any_of(InSearchOrder(checkLinearsFirst), [](const auto& finder) {
    return finder->IsThereFirstPossibleMatch();
  });
}

std::optional<PossibleMatch> PossibleMatchesController::FindFirstPossibleMatch(
    bool checkLinearsFirst) const {
  for (const auto& finder : InSearchOrder(checkLinearsFirst)) {
    if (auto move = finder->FindFirstPossibleMatch()) return move;
  }
  return std::nullopt;
}

std::optional<PossibleMatch> PossibleMatchesController::FindOneRandomPossibleMatch(
    bool checkLinearsFirst) const {
  // The pick is random only within the first finder that has a move, not across all of them.
  for (const auto& finder : InSearchOrder(checkLinearsFirst)) {
    if (auto move = finder->FindOneRandomPossibleMatch()) return move;
  }
  return std::nullopt;
}

void PossibleMatchesController::FindPossibleMatchesSeparatedByType(
    std::vector<PossibleMatchList>& lists) const {
  for (const auto& finder : possibleMatchesFinders)
    finder->GetPossibleMatches(lists.emplace_back());
}

void PossibleMatchesController::FindFirstPossibleMatchSeparatedByType(
    std::vector<std::optional<PossibleMatch>>& list) const {
  for (const auto& finder : possibleMatchesFinders) {
    list.push_back(finder->FindOneRandomPossibleMatch());
  }
}

void PossibleMatchesController::ModifyTemporarillyPossibleMatchedFinderPriorities(
    const std::vector<std::string>& names) {
  possibleMatchesFinders.clear();
  for (const std::string& name : names) {
    // Searching the full copy lets a finder dropped by an earlier call come back. Unknown names
    // are skipped, and an empty list of names leaves no finder and so no moves.
    const auto finder = std::ranges::find_if(
        _originalPossibleMatchesFinders,
        [&](const auto& known) { return known->GetType().FullName() == name; });
    if (finder != _originalPossibleMatchesFinders.end()) possibleMatchesFinders.push_back(*finder);
  }
}

void PossibleMatchesController::PrintAllPossibleMatchesFound(const PossibleMatchList& list) {
  Log::Error("----- ------ -----");
  Log::Error("Matches count: {}", list.size());
  for (const PossibleMatch& move : list) {
    Log::Error("Match: {}", move.matcheableTiles.size());
    for (const auto& tile : move.matcheableTiles) Log::Error(tile->ToString());
  }
  Log::Error("----- ------ -----");
}

}  // namespace quillmoor
