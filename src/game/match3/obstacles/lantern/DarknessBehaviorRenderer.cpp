/*
 * Draws the darkness over a board cell, with an outline whose sprites depend on the eight cells
 * around it. DarknessBehaviorRenderer keeps the cell and starts the sheet and the outline. The
 * outline notes for each neighbour whether it is outside the board and whether it is dark, and
 * passes this to four edge objects, which pick a border, a corner and an inverse corner. It
 * listens to OnDarknessActiveWasChanged from InitComponent until it fades or is destroyed, so that
 * a change in a neighbour redraws it.
 */
#include "game/match3/obstacles/lantern/DarknessBehaviorRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/covers/DarknessBoardPieceBehavior.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/render/pieces/SheetRenderers.h"

namespace quillmoor {

namespace {

bool IsOutside(Ref<Match3BoardPiece> piece) {
  // Tunnels and empty pieces count as outside just like a missing neighbour, so the outline treats
  // them as the rim of the board.
  return !piece || piece->isTunnelPiece || piece->IsEmpty();
}

bool IsDark(Ref<Match3BoardPiece> piece) {
  // A missing piece, or one without the behaviour, is not dark.
  const auto darkness = piece ? piece->GetComponent<DarknessBoardPieceBehavior>() : nullptr;
  return darkness && darkness->IsDarknessActive();
}

}  // namespace

ENGINE_DESCRIBE(DarknessBehaviorRenderer) {
  ENGINE_FIELDS(darknessSheetRenderer, darknessNeighborAwareBackgroundAndBorderRenderer,
                darknessFadeTime);
}

ENGINE_DESCRIBE(DarknessBehaviorRendererSprites) {
  ENGINE_FIELDS(darknessCornerSprite, darknessCornerSpriteBorder, darknessCornerSpriteTransition,
                darknessBorderSprite, darknessBorderSpriteBorder, darknessInverseCornerSprite,
                darknessInverseCornerSpriteBorder);
}

ENGINE_DESCRIBE(DarknessEdgeBackgroundBoardPieceRenderer) {
  ENGINE_FIELDS(cornerObject, borderObject, cornerInverseObject, cornerSpriteRenderer,
                borderSpriteRenderer, cornerInverseSpriteRenderer, cornerSpriteRendererLayer2,
                borderSpriteRendererLayer2, cornerInverseSpriteRendererLayer2);
}

ENGINE_DESCRIBE(DarknessNeighborAwareBackgroundAndBorderRenderer) {
  ENGINE_FIELDS(darknessBorderSpriteRenderers, darknessBorderSpriteMasks, leftDarknessEdge,
                rightDarknessEdge, topDarknessEdge, bottomDarknessEdge,
                darknessBehaviorRendererSpritesTopLayer,
                darknessBehaviorRendererSpritesBottomLayer);
}

// The cell.

void DarknessBehaviorRenderer::Initialize(Ref<Match3BoardPiece> piece) {
  darknessBoardPiece = piece;
  piece->SetCanCarpetSpreadToBoardPiece(true);
  if (darknessSheetRenderer && darknessSheetRenderer->sceneObject->ActiveInHierarchy())
    darknessSheetRenderer->InitComponent();
  const auto border = darknessNeighborAwareBackgroundAndBorderRenderer;
  if (border && border->sceneObject->ActiveInHierarchy()) {
    // Must come before InitComponent, which takes the cell from this reference; UpdateRenderer
    // does nothing without a cell.
    border->darknessBehaviorRenderer = this;
    border->InitComponent();
  }
}

void DarknessBehaviorRenderer::TurnOffDarknessMask() {
  if (darknessSheetRenderer && darknessSheetRenderer->spriteMask)
    darknessSheetRenderer->spriteMask->SetEnabled(false);
}

void DarknessBehaviorRenderer::TurnOffAllDarkness() {
  if (darknessSheetRenderer) darknessSheetRenderer->FadeSpecificSprite();
  if (darknessNeighborAwareBackgroundAndBorderRenderer)
    darknessNeighborAwareBackgroundAndBorderRenderer->FadeAllBorderPieces();
}

// One side.

void DarknessEdgeBackgroundBoardPieceRenderer::ShowWith(Ref<SceneObject> object,
                                                        Ref<SpriteRenderer> top,
                                                        Ref<SpriteRenderer> bottom, Pick pick) {
  const auto owner = darknessBorderRenderer;
  if (!owner) return;
  // The same pick is read from both sprite sets, so the two layers show the same kind of piece. A
  // missing set leaves its renderer's sprite unchanged, and the object is still shown.
  if (top && owner->darknessBehaviorRendererSpritesTopLayer)
    top->sprite = (*owner->darknessBehaviorRendererSpritesTopLayer).*pick;
  if (bottom && owner->darknessBehaviorRendererSpritesBottomLayer)
    bottom->sprite = (*owner->darknessBehaviorRendererSpritesBottomLayer).*pick;
  if (object) object->SetActive(true);
}

void DarknessEdgeBackgroundBoardPieceRenderer::TurnOnEdge(bool sideOutside, bool sideDark) {
  // Darkness runs on into a dark neighbour on the board, so no border is drawn between them. Being
  // outside comes first: such a side gets its border even if it is dark too.
  if (!sideOutside && sideDark) return;
  ShowWith(borderObject, borderSpriteRenderer, borderSpriteRendererLayer2,
           sideOutside ? &DarknessBehaviorRendererSprites::darknessBorderSpriteBorder
                       : &DarknessBehaviorRendererSprites::darknessBorderSprite);
}

void DarknessEdgeBackgroundBoardPieceRenderer::TurnOnCorner(bool v, bool h, bool d, bool vDark,
                                                            bool hDark, bool dDark) {
  using S = DarknessBehaviorRendererSprites;
  // Here v is the edge's own side, h the next side round the cell and d the diagonal between them.
  // The plain flags mean outside the board; lit means on the board and not dark.
  const bool vLit = !v && !vDark, hLit = !h && !hDark, dLit = !d && !dDark;
  Pick pick = nullptr;
  // For the left edge, left, bottom and bottom-left all outside give the board's corner, and all
  // three lit give the free corner. Left outside with bottom lit gives the transition. Two dark
  // sides on the board pick nothing, since the darkness runs on past the corner.
  if (v && h && d) {
    pick = &S::darknessCornerSpriteBorder;
  } else if (!v && !h && !d && !vDark && !hDark && !dDark) {
    pick = &S::darknessCornerSprite;
  } else if ((hLit && v) || (h && vLit) || (v && h && dLit)) {
    pick = &S::darknessCornerSpriteTransition;
  }
  if (pick) ShowWith(cornerObject, cornerSpriteRenderer, cornerSpriteRendererLayer2, pick);
}

void DarknessEdgeBackgroundBoardPieceRenderer::TurnOnInverseCorner(bool v, bool vDark, bool d,
                                                                   bool dDark) {
  using S = DarknessBehaviorRendererSprites;
  // The darkness turns inwards where the diagonal is dark but the edge's own side is not. For the
  // top edge, a dark top-left with a lit top gives the plain inverse corner, and with the top
  // outside the board it gives the border version.
  const bool dInsideDark = !d && dDark;
  if (dInsideDark && !v && !vDark) {
    ShowWith(cornerInverseObject, cornerInverseSpriteRenderer, cornerInverseSpriteRendererLayer2,
             &S::darknessInverseCornerSprite);
  } else if (v && dInsideDark) {
    ShowWith(cornerInverseObject, cornerInverseSpriteRenderer, cornerInverseSpriteRendererLayer2,
             &S::darknessInverseCornerSpriteBorder);
  } else if (cornerInverseObject) {
    cornerInverseObject->SetActive(false);
  }
}

// The outline.

void DarknessNeighborAwareBackgroundAndBorderRenderer::InitComponent() {
  if (darknessBehaviorRenderer) _boardPiece = darknessBehaviorRenderer->darknessBoardPiece;
  rendererIsShowing = true;
  DarknessBoardPieceBehavior::OnDarknessActiveWasChanged.Add(this, &Self::UpdateRendererIfShowing);
  // ShowWith returns at once for an edge without an owner, so the edges are set up before the base
  // class goes on.
  for (const auto& edge :
       {leftDarknessEdge, topDarknessEdge, rightDarknessEdge, bottomDarknessEdge})
    if (edge) edge->SetUpDarknessEdgeBackGround(this);
  Base::InitComponent();
}

void DarknessNeighborAwareBackgroundAndBorderRenderer::UpdateRenderer() {
  if (!_boardPiece) return;
  CheckBoardPieceEdgesForBoarders();
  // Comes after the check, so that whatever it runs finds the border and darkness fields up to
  // date.
  OnRendererUpdated();
}

void DarknessNeighborAwareBackgroundAndBorderRenderer::CheckBoardPieceEdgesForBoarders() {
  const auto& around = _boardPiece->neighbors;
  using enum LinkType;
  // The LinkType value is used directly as an index, so the order of neighbors must match the
  // enum.
  const auto at = [&](LinkType side) { return around[static_cast<int>(side)]; };
  leftBorder = IsOutside(at(Left)), topBorder = IsOutside(at(Top));
  rightBorder = IsOutside(at(Right)), bottomBorder = IsOutside(at(Bottom));
  topLeftBorder = IsOutside(at(TopLeft)), topRightBorder = IsOutside(at(TopRight));
  bottomLeftBorder = IsOutside(at(BottomLeft)), bottomRightBorder = IsOutside(at(BottomRight));
  leftDarkness = IsDark(at(Left)), topDarkness = IsDark(at(Top));
  rightDarkness = IsDark(at(Right)), bottomDarkness = IsDark(at(Bottom));
  topLeftDarkness = IsDark(at(TopLeft)), topRightDarkness = IsDark(at(TopRight));
  bottomLeftDarkness = IsDark(at(BottomLeft)), bottomRightDarkness = IsDark(at(BottomRight));

  struct Side {
    Ref<DarknessEdgeBackgroundBoardPieceRenderer> edge;
    bool s, n, d, sDark, nDark, dDark;
  };
  // Each edge is paired with the next side counter-clockwise: left with bottom, bottom with right,
  // right with top, top with left. That gives each of the four corners to exactly one edge;
  // another pairing could draw one twice and leave one out.
  const std::array sides{Side{leftDarknessEdge, leftBorder, bottomBorder, bottomLeftBorder,
                              leftDarkness, bottomDarkness, bottomLeftDarkness},
                         Side{topDarknessEdge, topBorder, leftBorder, topLeftBorder, topDarkness,
                              leftDarkness, topLeftDarkness},
                         Side{rightDarknessEdge, rightBorder, topBorder, topRightBorder,
                              rightDarkness, topDarkness, topRightDarkness},
                         Side{bottomDarknessEdge, bottomBorder, rightBorder, bottomRightBorder,
                              bottomDarkness, rightDarkness, bottomRightDarkness}};
  for (const Side& side : sides) {
    if (!side.edge) continue;
    side.edge->TurnOnEdge(side.s, side.sDark);
    side.edge->TurnOnCorner(side.s, side.n, side.d, side.sDark, side.nDark, side.dDark);
    side.edge->TurnOnInverseCorner(side.s, side.sDark, side.d, side.dDark);
  }
}

void DarknessNeighborAwareBackgroundAndBorderRenderer::FadeAllBorderPieces() {
  // The masks go off at once, while the sprites still have their fade to run.
  for (const auto& mask : darknessBorderSpriteMasks) {
    if (mask) mask->SetEnabled(false);
  }
  // Without a parent renderer there is no fade time to read, so the fade takes 0 seconds.
  const float seconds = darknessBehaviorRenderer ? darknessBehaviorRenderer->darknessFadeTime : 0;
  for (const auto& sprite : darknessBorderSpriteRenderers) {
    if (!sprite) continue;
    // Each sprite is disabled only when its own fade is over; sooner would cut the fade short.
    tween::Fade(sprite, 0, seconds).OnComplete(sprite, [sprite] { sprite->SetEnabled(false); });
  }
  rendererIsShowing = false;
  // Unsubscribed before the fade has run, so that a change of darkness elsewhere cannot switch
  // border objects back on meanwhile.
  DarknessBoardPieceBehavior::OnDarknessActiveWasChanged.RemoveAll(this);
  // Once its sprites have faded, which they cannot do on an inactive object.
  CallAfter(this, Seconds(seconds), [this] { sceneObject->SetActive(false); });
}

void DarknessNeighborAwareBackgroundAndBorderRenderer::OnDestroy() {
  // A cell can be destroyed without having faded, and the event belongs to the class, so it would
  // outlast this object and still hold its handler.
  DarknessBoardPieceBehavior::OnDarknessActiveWasChanged.RemoveAll(this);
  Base::OnDestroy();
}

}  // namespace quillmoor
