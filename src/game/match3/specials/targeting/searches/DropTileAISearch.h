#pragma once

#include "game/match3/specials/targeting/searches/NormalTileAISearch.h"

namespace quillmoor {

/// Finds the pieces that stand in the way of drop items, blockers before anything else.
class DropTileAISearch : public NormalTileAISearch {
  ENGINE_TYPE(DropTileAISearch, NormalTileAISearch)

 public:
  TileSpawnInfo GetDefaultTileInfo() const override;
  bool IsValidTarget(Ref<Match3BoardPiece> piece) const override;
  AISearchResult GetCandidates() override;
  static Ref<Match3BoardPiece> GetPortalConnectionBoardPiece(Ref<Match3BoardPiece> piece);

 private:
  struct Obstructions {
    PieceList directlyBelow, blockersFurtherDown, othersFurtherDown;
  };

  void LookBelow(Ref<AbstractTile> dropper, Obstructions& found) const;
  PieceList GetLastResort(const TileList& droppers) const;
};

/// Every tile below a drop item, the blockers first.
class ButterflyDropTileAISearch : public DropTileAISearch {
  ENGINE_TYPE(ButterflyDropTileAISearch, DropTileAISearch)

 public:
  AISearchResult GetCandidates() override;
};

}  // namespace quillmoor
