#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Lists of tiles, the most wanted list first.
using CandidateLists = std::vector<TileList>;

/// Lets a level put tiles of its own ahead of the blockers, or ahead of the plain tiles.
class AbstractCustomSearchForCrystalBomb : public Component {
  ENGINE_TYPE(AbstractCustomSearchForCrystalBomb, Component)

 public:
  virtual Ref<AbstractTile> GetTilesBeforeBlockerTiles(Ref<AbstractTile> tile) = 0;
  virtual Ref<AbstractTile> GetTilesBeforeNormalTiles(Ref<Match3BoardPiece> piece) = 0;
};

class CustomSearchForCrystalBombFindMissionTile : public AbstractCustomSearchForCrystalBomb {
  ENGINE_TYPE(CustomSearchForCrystalBombFindMissionTile, AbstractCustomSearchForCrystalBomb)

 public:
  Ref<AbstractTile> GetTilesBeforeBlockerTiles(Ref<AbstractTile>) override { return nullptr; }
  Ref<AbstractTile> GetTilesBeforeNormalTiles(Ref<Match3BoardPiece> piece) override;
};

/// A level's own list of targets.
class AbstractCustomActionForCrystalBomb : public Component {
  ENGINE_TYPE(AbstractCustomActionForCrystalBomb, Component)

 public:
  virtual CandidateLists GetCustomTargets() = 0;
};

/// The tiles that board characters ask for.
class CustomRecipeActionForCrystalBomb : public AbstractCustomActionForCrystalBomb {
  ENGINE_TYPE(CustomRecipeActionForCrystalBomb, AbstractCustomActionForCrystalBomb)

 public:
  CandidateLists GetCustomTargets() override;
};

/// The class names of a goal and of its strategy. The other members only serve editing tools.
struct PairWinConditionAction {
  ENGINE_STRUCT(PairWinConditionAction)

  std::string winCondition, action;
  int winConditionIdx = 0, actionIdx = 0;
  std::string displayAction;
};

/// Which strategy proposes a crystal bomb's targets for which goal.
class AssetActionForCrystalBomb : public Asset {
  ENGINE_TYPE(AssetActionForCrystalBomb, Asset)

 public:
  std::vector<PairWinConditionAction> pairs;
  Ref<AbstractCustomActionForCrystalBomb> customAction;
  Ref<AbstractCustomSearchForCrystalBomb> GenericCustomSearchAction;
};

/// Proposes targets for one kind of goal. In play, crystal bombs ask `AISearchController` instead.
class AbstractActionForCrystalBomb : public Object {
  ENGINE_TYPE(AbstractActionForCrystalBomb, Object)

 public:
  using Piece = Ref<Match3BoardPiece>;
  using Tile = Ref<AbstractTile>;

  static inline Event<const PieceList&, Tile> OnTargettingPiecesAndNotTiles;

  Ref<AbstractCustomSearchForCrystalBomb> abstractCustomSearchTiles;

  /// `condition` is the goal's own description of what it wants.
  virtual void GetGoalTargets(const Value& condition, Tile ownerTile,
                              CandidateLists& candidates) = 0;
  /// Panels, the hook's tiles, blockers, the hook's other tiles, plain tiles. Needs the hook.
  void GetGenericTargets(CandidateLists& candidates) const;

  static bool IsValidTarget(Piece piece);
  /// Each gives the tile of a valid piece, if it is of that sort.
  static Tile GetBlocker(Piece piece);
  static Tile GetNormal(Piece piece) { return GetTileByType(piece, "Normal"); }
  static Tile GetTileByType(Piece piece, std::string_view typeKey);
  static Tile GetTrigger(Piece piece, bool includeCrystalBomb);
  static void TriggerOnTargettingPiecesAndNotTiles(const PieceList& layeredPieces, Tile ownerTile) {
    OnTargettingPiecesAndNotTiles(layeredPieces, ownerTile);
  }

 protected:
  /// The generic lists and then the power pieces, each cut down to the tiles on these pieces.
  CandidateLists GetTargetsOn(const PieceList& pieces) const;
};

/// Declares the kind `Name`, whose whole work is `GetGoalTargets`; its file defines
/// `Name::GetGoalTargets` and describes the class. A kind with more of its own is written out.
#define QUILLMOOR_CRYSTAL_BOMB_ACTION(Name)                     \
  class Name : public AbstractActionForCrystalBomb {            \
    ENGINE_TYPE(Name, AbstractActionForCrystalBomb)             \
                                                                \
   public:                                                      \
    void GetGoalTargets(const Value& condition, Tile ownerTile, \
                        CandidateLists& candidates) override;   \
  };

class CrystalActionBasicTiles : public AbstractActionForCrystalBomb {
  ENGINE_TYPE(CrystalActionBasicTiles, AbstractActionForCrystalBomb)

 public:
  void GetGoalTargets(const Value&, Tile, CandidateLists& candidates) override {
    candidates.clear();
  }
};

class CrystalActionWinLayeredBoardPieces : public CrystalActionBasicTiles {
  ENGINE_TYPE(CrystalActionWinLayeredBoardPieces, CrystalActionBasicTiles)
};

/// The tiles of the goal's unfinished entries.
QUILLMOOR_CRYSTAL_BOMB_ACTION(CrystalActionWinCollectTiles)

/// The tiles of all of the goal's entries.
QUILLMOOR_CRYSTAL_BOMB_ACTION(CrystalActionWinDestroyTiles)

/// The tiles on cells with a layer left.
QUILLMOOR_CRYSTAL_BOMB_ACTION(CrystalActionIlluminablePieces)

/// The first free tile below the lowest drop item.
QUILLMOOR_CRYSTAL_BOMB_ACTION(CrystalActionZRWinDropTiles)

}  // namespace quillmoor
