#pragma once

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

/// A crate painted in one colour: only matches of that colour beside it, or a colour bomb taking
/// a tile of that colour beside it, hit it. A crate without a colour takes them all.
class SurpriseBlockerTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(SurpriseBlockerTile, MatchAwareBlockerTile)

 public:
  int boxColor = 0;  ///< A row of the colour table; below 1 is none.

  void InitComponent() override;
  void CollateralHitIfCorrectColor(Ref<AbstractTile> tile) override;
  void DestroyIfCorrectColor(Ref<AbstractTile> tile) { CollateralHitIfCorrectColor(tile); }
  bool IsOfBoxColor(Ref<AbstractTile> tile) const {
    return tile && (boxColor < 1 || tile->tileColor == boxColor);
  }

 protected:
  void HandleOnNeighborTileMatched(Listener listener, Ref<Match3BoardPiece> piece,
                                   Ref<AbstractTile> neighbor) override;

 private:
  Routine PaintCrate();
};

}  // namespace quillmoor
