#pragma once

#include "game/match3/render/pieces/NeighborAwareBackgroundAndBorderRenderer.h"

namespace quillmoor {

/// Draws the carpet on a cell, with a hem where the carpet ends. It shows a sprite, or else
/// shapes a mask through which one large sheet is seen.
class CarpetBehaviorRenderer : public NeighborAwareBackgroundAndBorderRenderer {
  ENGINE_TYPE(CarpetBehaviorRenderer, NeighborAwareBackgroundAndBorderRenderer)

 public:
  static constexpr const char* DEFAULT_SORTING_LAYER_NAME = "BetweenPieceAndTile";

  bool useSpriteRendererInsteadOfMask = false;
  Ref<SpriteMask> backgroundSpriteMask;
  Shared<Sprite> startingBackgroundSprite;
  bool delayUpdateRenderer = false;  ///< A `CarpetBehaviorScaleIn` above will initialise it.
  bool initialized = false;

  void InitComponent() override;
  Ref<Match3BoardPiece> boardPiece() const override { return _boardPiece; }
  bool IsEmpty(Ref<Match3BoardPiece> piece) override;
  void SetPrimaryBackgroundSpriteWithRule(const NeighborAwareSpriteRule& rule) override;
  void SetEdgesActive(bool active);
  void UpdateRenderer() override;

  /// A carpet's shape is drawn from which of its cell's neighbours have carpet: tells the carpets
  /// of the cell and of its eight neighbours that carpet was laid on the cell or left it.
  static void CarpetChangedOn(Ref<Match3BoardPiece> cell);

 protected:
  void Start() override;
  /// Whether what the shape is drawn from may have changed since it was last drawn: carpet laid
  /// or gone beside it, or its cell's neighbours changed.
  virtual bool ShapeMayHaveChanged() const;
  /// Puts the sheet of that address in the middle of the board.
  static void SpawnSheet(std::string_view address, Ref<Transform> parent);

 private:
  /// A tile destroyed anywhere may have laid carpet: redraws if this carpet's shape may differ.
  void HandleOnAnyTileDestroyed();

  std::string _sortingLayerName;
  Ref<Match3BoardPiece> _boardPiece;
  bool _carpetChangedNearby = true;
  std::array<Ref<Match3BoardPiece>, 8> _drawnNeighbors;  ///< Those of the cell at the last redraw.
};

/// Grows a newly laid carpet into view.
class CarpetBehaviorScaleIn : public Component {
  ENGINE_TYPE(CarpetBehaviorScaleIn, Component)

 protected:
  void Awake() override;
  void Start() override;

 private:
  float _scaleTime = 0.5f;
};

}  // namespace quillmoor
