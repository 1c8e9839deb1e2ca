#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Scores and destroys one match. Tiles that a line clear or bomb of the match will reach anyway
/// are left for its effect.
class MatchDestruction {
 public:
  static void Score(const Match& match);
  static void Destroy(const Shared<Match>& match);

 private:
  static void DestructionKindDefault(const Shared<Match>& match);
  static void DestructionKindBomb(const Match& match, Ref<AbstractTile> bomb);
  static void DestructionKindDirectionals(Match& match, Ref<AbstractTile> trigger);
  static void OrderLastFoundMatchesByFirstTapped(Match& match);
};

}  // namespace quillmoor
