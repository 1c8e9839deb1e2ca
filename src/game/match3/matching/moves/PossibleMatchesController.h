#pragma once

#include "game/match3/matching/moves/PossibleMatch.h"

namespace quillmoor {

class AbstractPossibleMatchFinder;
class AssetPossibleMatchesFinder;

/// Tells which moves the player could make, by asking an ordered list of finders. With
/// `checkLinearsFirst`, plain lines come before every other kind of move.
class PossibleMatchesController : public Component {
  ENGINE_TYPE(PossibleMatchesController, Component)

 public:
  using Finders = std::vector<Shared<AbstractPossibleMatchFinder>>;

  Shared<AssetPossibleMatchesFinder> assetPossibleMatchesFinder;
  Finders possibleMatchesFinders;

  void InitComponent();

  /// Appends every move. A redundant one is the smaller of two records of the same move.
  void FindPossibleMatches(PossibleMatchList& list, bool removeRedundantMatches = true) const;
  bool IsThereFirstPossibleMatch(bool checkLinearsFirst) const;
  std::optional<PossibleMatch> FindFirstPossibleMatch(bool checkLinearsFirst) const;
  std::optional<PossibleMatch> FindOneRandomPossibleMatch(bool checkLinearsFirst) const;

  /// These append one entry for each finder.
  void FindPossibleMatchesSeparatedByType(std::vector<PossibleMatchList>& lists) const;
  void FindFirstPossibleMatchSeparatedByType(std::vector<std::optional<PossibleMatch>>& list) const;

  /// From now on asks only the finders of these class names, in this order.
  void ModifyTemporarillyPossibleMatchedFinderPriorities(const std::vector<std::string>& names);
  static void PrintAllPossibleMatchesFound(const PossibleMatchList& list);

 private:
  Finders InSearchOrder(bool checkLinearsFirst) const;

  Finders _originalPossibleMatchesFinders;
};

}  // namespace quillmoor
