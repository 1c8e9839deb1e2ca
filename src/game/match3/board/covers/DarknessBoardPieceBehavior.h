#pragma once

#include "game/match3/board/pieces/BoardPieceBehavior.h"

namespace quillmoor {

class DarknessBehaviorRenderer;

/// Darkness locks the tile under it, whatever hits it, until a lantern lights the cell.
class DarknessBoardPieceBehavior : public BoardPieceBehavior {
  ENGINE_TYPE(DarknessBoardPieceBehavior, BoardPieceBehavior)

 public:
  static constexpr const char* DARKNESS_LAYER_NAME = "Darkness";

  static inline Event<> OnDarknessActiveWasChanged;

  void InitBehavior() override;
  std::string GetBoardPieceBehaviorName() const override { return DARKNESS_LAYER_NAME; }

  bool IsDarknessActive() const { return _isDarknessActive; }
  void SetDarknessActive(bool isActive);
  /// Lights the cell for good and fades the darkness.
  void DeactivateDarkness();
  void DeactiveDarknessMask();
  void DarkenBoardTile(Ref<AbstractTile> tile);
  void UnDarkenBoardTile(Ref<AbstractTile> tile);

 private:
  /// What the tile could do as it entered, which under fog is not what its template says.
  struct TileAbilities {
    bool isDestructible = true;
    bool canBeMatched = true;
    bool isUserMovable = true;
    bool canInteractWithTriggerTiles = true;
    bool canBeSquareMatched = true;
    bool canBeShuffled = true;
    bool canBeClearedByTriggerTiles = true;
  };

  void CreateRenderer();
  void OnInitialLoadShuffleComplete();
  void OnTileChange(Ref<Match3BoardPiece>, Ref<AbstractTile> entering, Ref<AbstractTile> leaving);

  TileAbilities _saved;
  bool _initialTileLoad = true;
  bool _isDarknessActive = true;
  Ref<AbstractTile> _tile;
  Ref<DarknessBehaviorRenderer> _darknessBehaviorRenderer;
};

}  // namespace quillmoor
