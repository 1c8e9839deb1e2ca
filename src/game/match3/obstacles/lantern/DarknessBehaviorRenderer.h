#pragma once

#include "game/match3/render/pieces/NeighborAwareBackgroundAndBorderRenderer.h"

namespace quillmoor {

class DarknessSheetRenderer;
class DarknessNeighborAwareBackgroundAndBorderRenderer;

/// Draws the darkness over a cell: a sheet, and an outline along the dark region's edge.
class DarknessBehaviorRenderer : public Component {
  ENGINE_TYPE(DarknessBehaviorRenderer, Component)

 public:
  Ref<DarknessSheetRenderer> darknessSheetRenderer;
  Ref<DarknessNeighborAwareBackgroundAndBorderRenderer>
      darknessNeighborAwareBackgroundAndBorderRenderer;
  float darknessFadeTime = 3;
  Ref<Match3BoardPiece> darknessBoardPiece;

  void Initialize(Ref<Match3BoardPiece> piece);
  void TurnOffAllDarkness();
  void TurnOffDarknessMask();
};

/// The sprites of one drawing layer of the outline.
class DarknessBehaviorRendererSprites : public Component {
  ENGINE_TYPE(DarknessBehaviorRendererSprites, Component)

 public:
  Shared<Sprite> darknessCornerSprite, darknessCornerSpriteBorder, darknessCornerSpriteTransition;
  Shared<Sprite> darknessBorderSprite, darknessBorderSpriteBorder;
  Shared<Sprite> darknessInverseCornerSprite, darknessInverseCornerSpriteBorder;
};

/// One side of the outline, with the corner that comes after it going anticlockwise.
class DarknessEdgeBackgroundBoardPieceRenderer : public Component {
  ENGINE_TYPE(DarknessEdgeBackgroundBoardPieceRenderer, Component)

 public:
  Ref<SceneObject> cornerObject, borderObject, cornerInverseObject;
  Ref<SpriteRenderer> cornerSpriteRenderer, borderSpriteRenderer, cornerInverseSpriteRenderer;
  Ref<SpriteRenderer> cornerSpriteRendererLayer2, borderSpriteRendererLayer2,
      cornerInverseSpriteRendererLayer2;
  Ref<DarknessNeighborAwareBackgroundAndBorderRenderer> darknessBorderRenderer;

  void SetUpDarknessEdgeBackGround(Ref<DarknessNeighborAwareBackgroundAndBorderRenderer> owner) {
    darknessBorderRenderer = owner;
  }
  void TurnOnEdge(bool sideOutside, bool sideDark);
  void TurnOnCorner(bool vOutside, bool hOutside, bool dOutside, bool vDark, bool hDark,
                    bool dDark);
  void TurnOnInverseCorner(bool vOutside, bool vDark, bool dOutside, bool dDark);

 private:
  using Pick = Shared<Sprite> DarknessBehaviorRendererSprites::*;
  void ShowWith(Ref<SceneObject> object, Ref<SpriteRenderer> top, Ref<SpriteRenderer> bottom,
                Pick pick);
};

/// The outline of a dark cell. Its sides follow which neighbours are off the board and which are
/// dark, and are redrawn whenever a cell of the board is lit.
class DarknessNeighborAwareBackgroundAndBorderRenderer
    : public NeighborAwareBackgroundAndBorderRenderer {
  ENGINE_TYPE(DarknessNeighborAwareBackgroundAndBorderRenderer,
              NeighborAwareBackgroundAndBorderRenderer)

 public:
  Ref<DarknessBehaviorRenderer> darknessBehaviorRenderer;
  std::vector<Ref<SpriteRenderer>> darknessBorderSpriteRenderers;
  std::vector<Ref<SpriteMask>> darknessBorderSpriteMasks;
  Ref<DarknessEdgeBackgroundBoardPieceRenderer> leftDarknessEdge, rightDarknessEdge,
      topDarknessEdge, bottomDarknessEdge;
  Ref<DarknessBehaviorRendererSprites> darknessBehaviorRendererSpritesTopLayer,
      darknessBehaviorRendererSpritesBottomLayer;

  bool leftBorder = false, topBorder = false, rightBorder = false, bottomBorder = false;
  bool topLeftBorder = false, topRightBorder = false, bottomLeftBorder = false,
       bottomRightBorder = false;
  bool leftDarkness = false, topDarkness = false, rightDarkness = false, bottomDarkness = false;
  bool topLeftDarkness = false, topRightDarkness = false, bottomLeftDarkness = false,
       bottomRightDarkness = false;

  void InitComponent() override;
  Ref<Match3BoardPiece> boardPiece() const override { return _boardPiece; }
  /// Draws the sides only; the sheet is drawn by its own renderer.
  void UpdateRenderer() override;
  void FadeAllBorderPieces();

 protected:
  void OnDestroy() override;

 private:
  void CheckBoardPieceEdgesForBoarders();

  Ref<Match3BoardPiece> _boardPiece;
};

}  // namespace quillmoor
