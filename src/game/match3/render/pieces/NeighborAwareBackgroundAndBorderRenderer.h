#pragma once

#include "game/match3/render/pieces/NeighborAwareRenderer.h"

namespace quillmoor {

/// Which of a cell's neighbours belong to its shape.
struct NeighborPresence {
  bool topLeft = false, top = false, topRight = false;
  bool left = false, right = false;
  bool bottomLeft = false, bottom = false, bottomRight = false;
};

/// The background sprite of a cell with certain neighbours.
struct NeighborAwareSpriteRule {
  ENGINE_STRUCT(NeighborAwareSpriteRule)

  Shared<Sprite> spriteToDisplay;
  bool flipX = false, flipY = false;
  float rotation = 0;
  bool diagonalsOptional = false;
  bool hasNeighborTopLeft = false, hasNeighborTop = false, hasNeighborTopRight = false;
  bool hasNeighborLeft = false, hasNeighborRight = false;
  bool hasNeighborBottomLeft = false, hasNeighborBottom = false, hasNeighborBottomRight = false;

  bool IsMatch(const NeighborPresence& has) const;
};

/// The frame along one side of a cell. Corner 1 is the end that comes first going clockwise.
class EdgeBackgroundBoardPieceRenderer : public Component {
  ENGINE_TYPE(EdgeBackgroundBoardPieceRenderer, Component)

 public:
  Ref<SceneObject> corner1Object, corner2Object;
  Ref<SceneObject> corner1InvObject, corner2InvObject;
  Ref<SceneObject> borderObject;
  Ref<SceneObject> borderBridgeObject;  ///< Joins the border to that of the cell before.

  void ShowEdge(bool corner1, bool border, bool corner2, bool corner1Inv, bool corner2Inv);
};

/// Draws a cell's background, its grid lines and the frame where the shape ends.
class NeighborAwareBackgroundAndBorderRenderer : public NeighborAwareRenderer {
  ENGINE_TYPE(NeighborAwareBackgroundAndBorderRenderer, NeighborAwareRenderer)

 public:
  bool useBorders = true;
  bool useLines = true;
  Ref<Transform> backgroundParentTransform;
  Ref<SpriteRenderer> backgroundSpriteRenderer;
  std::vector<NeighborAwareSpriteRule> neighborAwareSpriteRules;  ///< The first match wins.
  Shared<Sprite> defaultPrimaryBackgroundSprite;
  Ref<SceneObject> backgroundPrimaryObject;
  Ref<SceneObject> checkerboardLightObject, checkerboardDarkObject;
  Ref<SceneObject> linesParentObject;
  Ref<Transform> rightLineTopTransform, rightLineBottomTransform;
  Ref<Transform> bottomLineLeftTransform, bottomLineRightTransform;
  Ref<EdgeBackgroundBoardPieceRenderer> leftEdge, rightEdge, topEdge, bottomEdge;
  /// The frame of the top side, turned for the others: a side that has none is given one the first
  /// time it is shown, since most cells of a board show none.
  Ref<EdgeBackgroundBoardPieceRenderer> edgeTemplate;

  NeighborPresence neighborPresence;  ///< As of the last redraw.

  void InitComponent() override;
  void UpdateRenderer() override;
  /// Tunnels and closed holes are no part of the board's shape.
  bool IsEmpty(Ref<Match3BoardPiece> piece) override;
  virtual void SetPrimaryBackgroundSpriteWithRule(const NeighborAwareSpriteRule& rule);

 private:
  std::array<Ref<Transform>, 4> Lines() const;
  void UpdateBackground();
  void UpdateLines();
  void UpdateEdges(bool isEmpty);
  /// The side's frame, made from `edgeTemplate` when it is to be shown and there is none yet.
  Ref<EdgeBackgroundBoardPieceRenderer> EdgeToShow(Ref<EdgeBackgroundBoardPieceRenderer>& edge,
                                                   bool isShown, std::string_view name,
                                                   float rotation);

  std::array<Vec3, 4> _lineInitialScales{kOne, kOne, kOne, kOne};
};

/// The board itself: its chequered cells and its frame.
class BoardPieceRenderer : public NeighborAwareBackgroundAndBorderRenderer {
  ENGINE_TYPE(BoardPieceRenderer, NeighborAwareBackgroundAndBorderRenderer)

 public:
  void InitComponent() override;
  Ref<Match3BoardPiece> boardPiece() const override { return _boardPiece; }
  void ShowRendererWhenReady() { rendererIsShowing = true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleOnShowBoard();

  Ref<Match3BoardPiece> _boardPiece;
};

/// Draws neighbouring blockers of one kind as one shape.
class BlockerTileNeighborAwareBackgroundAndBorderRenderer
    : public NeighborAwareBackgroundAndBorderRenderer {
  ENGINE_TYPE(BlockerTileNeighborAwareBackgroundAndBorderRenderer,
              NeighborAwareBackgroundAndBorderRenderer)

 public:
  Ref<AbstractTile> tile;

  void InitComponent() override;
  Ref<Match3BoardPiece> boardPiece() const override;
  bool IsEmpty(Ref<Match3BoardPiece> piece) override;
};

}  // namespace quillmoor
