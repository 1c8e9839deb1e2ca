#pragma once

#include "game/match3/board/pieces/Match3BoardPiece.h"

namespace quillmoor {

// The kinds of cell that differ only in their templates and in who asks for their class.

class TrollPathBoardPieceRenderer;

/// The ordinary playable cell.
class NormalBoardPiece : public Match3BoardPiece {
  ENGINE_TYPE(NormalBoardPiece, Match3BoardPiece)
};

/// A playable cell that starts without a tile.
class NormalEmptyTileBoardPiece : public NormalBoardPiece {
  ENGINE_TYPE(NormalEmptyTileBoardPiece, NormalBoardPiece)

 protected:
  void Awake() override;
};

class FogBoardPiece : public NormalBoardPiece {
  ENGINE_TYPE(FogBoardPiece, NormalBoardPiece)
};

/// A cell outside the playing field.
class EmptyBoardPiece : public Match3BoardPiece {
  ENGINE_TYPE(EmptyBoardPiece, Match3BoardPiece)

 public:
  bool IsEmpty() const override { return true; }
};

/// A cell taken by a board character's picture.
class CharacterEmptyBoardPiece : public EmptyBoardPiece {
  ENGINE_TYPE(CharacterEmptyBoardPiece, EmptyBoardPiece)

 public:
  /// A piece aimed at the character has struck its cell.
  Event<Ref<ZRDestroyEffect>> OnHitByDestroyEffect;

  void BoardPieceHitByDestroyEffect(Ref<ZRDestroyEffect> destroyEffect) override {
    EmptyBoardPiece::BoardPieceHitByDestroyEffect(destroyEffect);
    OnHitByDestroyEffect(destroyEffect);
  }
};

class CarpetBoardPiece : public Match3BoardPiece {
  ENGINE_TYPE(CarpetBoardPiece, Match3BoardPiece)

 public:
  static constexpr const char* CARPET_BOARD_PIECE_PREFAB = "ZRCarpetBoardPiece";
  static constexpr const char* CARPET_BOARD_PIECE_WITH_FOG_PREFAB = "ZRFogCarpetBoardPiece";
  static constexpr const char* CARPET_BOARD_PIECE_WITH_DARKNESS_PREFAB =
      "ZRDarknessCarpetBoardPiece";
};

class DarknessBoardPiece : public Match3BoardPiece {
  ENGINE_TYPE(DarknessBoardPiece, Match3BoardPiece)
};

class DropperCollectorBoardPiece : public Match3BoardPiece {
  ENGINE_TYPE(DropperCollectorBoardPiece, Match3BoardPiece)
};

class DropGoalBoardPiece : public Match3BoardPiece {
  ENGINE_TYPE(DropGoalBoardPiece, Match3BoardPiece)
};

/// A cell on a troll ball's path; it takes carpet only once the path is gone.
class TrollPathBoardPiece : public Match3BoardPiece {
  ENGINE_TYPE(TrollPathBoardPiece, Match3BoardPiece)

 public:
  void SetTrollPathBoardPieceRenderer(Ref<TrollPathBoardPieceRenderer> renderer) {
    _trollPathBoardPieceRenderer = renderer;
  }
  bool CanCarpetSpreadToBoardPiece() const override;

 private:
  Ref<TrollPathBoardPieceRenderer> _trollPathBoardPieceRenderer;
};

}  // namespace quillmoor
