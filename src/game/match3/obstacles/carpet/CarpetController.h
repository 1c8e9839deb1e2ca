#pragma once

#include <set>

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/board/BoardTypes.h"
#include "game/match3/levels/document/MechanicInfos.h"

namespace quillmoor {

class ZRDestroyEffect;

/// Spreads carpet, which the player sees as frost, from carpeted cells to those that their matches
/// and power pieces reach. Carpet is never taken away.
class CarpetController : public AbstractBoardController {
  ENGINE_TYPE(CarpetController, AbstractBoardController)

 public:
  static constexpr const char* CARPET_COUNT_NAME = "carpetCount";
  static constexpr const char* PREFAB_CARPET_BACKGROUND_PATH =
      "Match3/BoardPieces/Renderers/FrostBackground.prefab";

  /// Not raised for the cells that start with carpet.
  static inline Event<Ref<Match3BoardPiece>> OnMatch3BoardPieceCarpetedEvent;

  /// That of the board in play; empty when it has no carpet.
  static Ref<CarpetController> Current();
  static bool TileWillBlockCarpetSpreadToPiece(Ref<AbstractTile> tile);

  void InitComponent() override;

  bool BoardPieceIsCarpeted(Ref<Match3BoardPiece> boardPiece) const;
  /// Lays carpet on any cell but a hole.
  void SpreadCarpetToPiece(Ref<Match3BoardPiece> targetPiece);
  void ForceSpreadCarpetToPiece(Ref<Match3BoardPiece> boardPiece);
  /// Spreads to a target that accepts carpet, if the owner has some.
  void UpdateCarpet(Ref<Match3BoardPiece> targetPiece, Ref<Match3BoardPiece> ownerBoardPiece);

 protected:
  void OnDisable() override { _isSpreading = false; }

 private:
  void SpawnBackground();
  void FollowEvents();
  static void AddACarpetTileToTheCount();

  bool StandsOnCarpet(Ref<AbstractTile> tile) const;
  void OnDestroyDefaultMatch(Shared<Match> match);
  void CheckAndSetCarpetOnAnimEnded(Ref<AbstractTile> caller, Ref<AbstractTile> neighborTile);
  void OnDirectionalDestroyEffectDelayed(Ref<AbstractTile> tile, Ref<Match3BoardPiece> owner,
                                         Direction effectDirection);
  void OnDirectionalDestroyEffectBoardPieceDelayed(Ref<Match3BoardPiece> piece,
                                                   Ref<Match3BoardPiece> owner,
                                                   Direction effectDirection);
  /// A line from a bare cell picks carpet up on its way: looks for some between target and owner.
  void CarpetPropagationDirectional(Ref<Match3BoardPiece> target, BoardCoord owner,
                                    BoardCoord step);
  void OnBombDestroyEffectFinished(Ref<ZRDestroyEffect> destroyEffect);
  void SpreadOverArea(const PieceList& pieces);
  void OnCraftedSpecialBypassDestroyTile(Ref<AbstractTile> tile, Ref<AbstractTile> ownerTile);
  void OnCraftedSpecialDestroyTile(Ref<AbstractTile> tile, Ref<AbstractTile> ownerTile);
  /// A sled drags carpet on from the cell behind the tile that it hits.
  void HandleOnTileHitBySled(SledDirection sledDirection, Ref<AbstractTile> tileDestroyed);

  bool _isSpreading = false;
  std::set<Ref<Match3BoardPiece>> _boardPiecesWithCarpet;
  /// Cells whose tile kept off the carpet of a colour or crystal bomb.
  std::set<Ref<Match3BoardPiece>> _layeredPiecesTargetedByCarpet;
};

}  // namespace quillmoor
