#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// A power piece that will appear once the tile in its place is destroyed.
struct SpawnAction {
  SpawnAction(int type, Ref<AbstractTile> tile);

  int type = -1;
  Ref<AbstractTile> tile;
  bool isCreatedByUser = false;
  Shared<TileList> matchedWithTiles;
  Ref<Match3BoardPiece> boardPiece;
};

/// Recognises one shape of match and names the power piece it earns.
class AbstractActionForCombinations : public Object {
  ENGINE_TYPE(AbstractActionForCombinations, Object)

 public:
  virtual std::optional<SpawnAction> CheckCombination(const Match& match) const = 0;

 protected:
  static Ref<AbstractTile> ChooseTileWhichLastMoved(const TileList& tiles);
  static bool MatchHasTileTappedByUser(const Match& match);
  /// The tile that moved last: of the whole match after a swap, else of the candidates.
  static Ref<AbstractTile> ChooseTile(const Match& match, bool (*isCandidate)(Ref<AbstractTile>));
};

/// Declares the kind `Name`, whose whole work is `CheckCombination`; its file defines
/// `Name::CheckCombination` and describes the class. A kind with more of its own is written out.
#define QUILLMOOR_SHAPE_CHECKER(Name)                                               \
  class Name : public AbstractActionForCombinations {                               \
    ENGINE_TYPE(Name, AbstractActionForCombinations)                                \
                                                                                    \
   public:                                                                          \
    std::optional<SpawnAction> CheckCombination(const Match& match) const override; \
  };

/// A run of four makes a line clear.
QUILLMOOR_SHAPE_CHECKER(SpawnDirectionalDestroy)

/// Two crossing runs make a bomb.
QUILLMOOR_SHAPE_CHECKER(SpawnBomb)

/// A run of five or more makes a colour bomb.
QUILLMOOR_SHAPE_CHECKER(SpawnColorBomb)

/// A square makes a crystal bomb.
QUILLMOOR_SHAPE_CHECKER(SpawnCrystalBomb)

}  // namespace quillmoor
