#pragma once

#include "game/match3/specials/targeting/AISearchResult.h"

namespace quillmoor {

class AISearchController;

/// Lists the candidates for one kind of target; choosing among them is the controller's job.
class AbstractAISearch : public Object {
  ENGINE_TYPE(AbstractAISearch, Object)

 public:
  Ref<AISearchController> controller;

  virtual void Init(Ref<AISearchController> owner) { controller = owner; }
  virtual AISearchResult GetCandidates() = 0;
  virtual std::string GetTypeName() const;
  /// A piece with a free tile at rest, or one that an obstacle covers or stands in for.
  virtual bool IsValidTarget(Ref<Match3BoardPiece> piece) const;

  /// Its tile is unclaimed, destructible, at rest and in no match.
  static bool HoldsFreeTile(Ref<Match3BoardPiece> piece);
  /// Of the board in play, row by row; empty without one.
  static PieceList BoardPieces();
  static TileList BoardTiles();

 protected:
  /// The valid ones, shuffled.
  AISearchResult ResultOf(PieceList pieces) const;
  static AISearchResult Shuffled(TileList tiles);
};

}  // namespace quillmoor
