#pragma once

#include "game/match3/render/pieces/CarpetBehaviorRenderer.h"

namespace quillmoor {

class DarknessBehaviorRenderer;
class IceBlockerTile;

/// The sheet that joins thick ice across cells.
class IceSheetRenderer : public CarpetBehaviorRenderer {
  ENGINE_TYPE(IceSheetRenderer, CarpetBehaviorRenderer)

 public:
  static constexpr const char* PREFAB_ICESHEET_BACKGROUND_PATH = "IceSheetBackground";

  static void SpawnIceSheetBackground(Ref<Transform> parent);
  /// Whether the tile is ice that is thick enough to show the sheet.
  static bool IsThickIce(Ref<AbstractTile> tile);

  void InitComponent() override;
  Ref<Match3BoardPiece> boardPiece() const override { return _iceBlockerBoardPiece; }
  bool IsEmpty(Ref<Match3BoardPiece> piece) override;
  void UpdateRenderer() override;

 private:
  Ref<AbstractTile> _iceBlockerTile;
  Ref<Match3BoardPiece> _iceBlockerBoardPiece;
};

/// The sheet that joins darkness across cells.
class DarknessSheetRenderer : public CarpetBehaviorRenderer {
  ENGINE_TYPE(DarknessSheetRenderer, CarpetBehaviorRenderer)

 public:
  static constexpr const char* PREFAB_DARKNESS_BACKGROUND_PATH = "DarknessSheetBackground";

  Ref<SpriteMask> spriteMask;

  static void SpawnDarknessSheetBackground(Ref<Transform> parent);

  bool IsEmpty(Ref<Match3BoardPiece> piece) override;
  void UpdateRenderer() override;
  /// Fades the sheet away as the cell is lit.
  void FadeSpecificSprite();

 protected:
  /// Drawn from whether its own cell is dark, which any destroyed tile may change.
  bool ShapeMayHaveChanged() const override { return true; }

 private:
  Ref<DarknessBehaviorRenderer> _darknessBehaviorRenderer;
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<SpriteRenderer> _spriteRendererBeneath;
};

}  // namespace quillmoor
