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

 protected:
  void Start() override;
  /// Puts the sheet of that address in the middle of the board.
  static void SpawnSheet(std::string_view address, Ref<Transform> parent);

 private:
  std::string _sortingLayerName;
  Ref<Match3BoardPiece> _boardPiece;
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
