/*
 * Draws one cell of a joined shape: a background sprite chosen by rule, half lines towards its
 * neighbours, and a frame along its open sides. A redraw first asks IsEmpty about the cell itself,
 * then records its eight neighbours in neighborPresence, which the background, lines and edges all
 * read. Subclasses decide what the shape is through boardPiece and IsEmpty, and set
 * rendererIsShowing, which holds back the first draw. InitComponent has to run before any redraw,
 * since it stores the line scales that redraws start from.
 */
#include "game/match3/render/pieces/NeighborAwareBackgroundAndBorderRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AuxiliarTile.h"

namespace quillmoor {
namespace {

/// How much of a grid line is left where it runs into the frame.
constexpr float kShortLine = 0.7f;

void Show(Ref<SceneNode> node, bool show) {
  if (node) node->sceneObject->SetActive(show);
}

/// `before` and `after` are the neighbours beside the cell at the edge's two ends, and the corners
/// the diagonal neighbours there.
void UpdateEdge(Ref<EdgeBackgroundBoardPieceRenderer> edge, bool isShown, bool before,
                bool cornerBefore, bool after, bool cornerAfter) {
  if (!edge) return;
  // An end gets its plain corner only when both the neighbour beside it and the diagonal are
  // absent, and its inverse corner whenever the diagonal is present. With just the neighbour
  // beside it present it gets neither, as the border runs straight on into that neighbour's.
  edge->ShowEdge(isShown && !before && !cornerBefore, isShown, isShown && !after && !cornerAfter,
                 isShown && cornerBefore, isShown && cornerAfter);
}

}  // namespace

ENGINE_DESCRIBE(NeighborAwareSpriteRule) {
  ENGINE_FIELDS(spriteToDisplay, flipX, flipY, rotation, diagonalsOptional, hasNeighborTopLeft,
                hasNeighborTop, hasNeighborTopRight, hasNeighborLeft, hasNeighborRight,
                hasNeighborBottomLeft, hasNeighborBottom, hasNeighborBottomRight);
}

ENGINE_DESCRIBE(EdgeBackgroundBoardPieceRenderer) {
  ENGINE_FIELDS(corner1Object, corner2Object, corner1InvObject, corner2InvObject, borderObject,
                borderBridgeObject);
}

ENGINE_DESCRIBE(NeighborAwareBackgroundAndBorderRenderer) {
  ENGINE_FIELDS(useBorders, useLines, backgroundParentTransform, backgroundSpriteRenderer,
                neighborAwareSpriteRules, defaultPrimaryBackgroundSprite, backgroundPrimaryObject,
                checkerboardLightObject, checkerboardDarkObject, linesParentObject,
                rightLineTopTransform, rightLineBottomTransform, bottomLineLeftTransform,
                bottomLineRightTransform, leftEdge, rightEdge, topEdge, bottomEdge, edgeTemplate);
}

ENGINE_DESCRIBE(BoardPieceRenderer) {}
ENGINE_DESCRIBE(BlockerTileNeighborAwareBackgroundAndBorderRenderer) {}

// Sides must agree exactly, so a rule that lacks a top neighbour fails on a cell that has one.
// Corners are compared only when diagonalsOptional is off.
bool NeighborAwareSpriteRule::IsMatch(const NeighborPresence& has) const {
  const bool sidesMatch = has.top == hasNeighborTop && has.left == hasNeighborLeft &&
                          has.right == hasNeighborRight && has.bottom == hasNeighborBottom;
  const bool cornersMatch =
      has.topLeft == hasNeighborTopLeft && has.topRight == hasNeighborTopRight &&
      has.bottomLeft == hasNeighborBottomLeft && has.bottomRight == hasNeighborBottomRight;
  return sidesMatch && (diagonalsOptional || cornersMatch);
}

void EdgeBackgroundBoardPieceRenderer::ShowEdge(bool corner1, bool border, bool corner2,
                                                bool corner1Inv, bool corner2Inv) {
  Show(corner1Object, corner1);
  Show(borderObject, border);
  Show(corner2Object, corner2);
  Show(corner1InvObject, corner1Inv);
  Show(corner2InvObject, corner2Inv);
  // Bridged at the first end only, so that two borders in a row are joined once, by the later of
  // them.
  Show(borderBridgeObject, border && !corner1 && !corner1Inv);
}

// UpdateLines and _lineInitialScales pair their entries with these by index, so the order must
// stay the same in all of them.
std::array<Ref<Transform>, 4> NeighborAwareBackgroundAndBorderRenderer::Lines() const {
  return {rightLineTopTransform, rightLineBottomTransform, bottomLineLeftTransform,
          bottomLineRightTransform};
}

void NeighborAwareBackgroundAndBorderRenderer::InitComponent() {
  // Taken before the base starts the drawing routine, because UpdateLines overwrites the local
  // scale. Scaling from the current value instead would shrink a short line again on each redraw,
  // from 0.7 to 0.49 and so on.
  std::ranges::transform(Lines(), _lineInitialScales.begin(),
                         [](auto line) { return line ? line->LocalScale() : kOne; });
  Base::InitComponent();
}

// A piece that is not empty, or that lets tiles fall through, belongs to the shape. An empty,
// closed one belongs only if it holds a CharacterAuxiliarTile or can be destroyed.
bool NeighborAwareBackgroundAndBorderRenderer::IsEmpty(Ref<Match3BoardPiece> piece) {
  if (!piece || piece->isTunnelPiece) return true;
  if (!piece->IsEmpty() || piece->allowTileFalling) return false;
  return !(piece->Tile() && piece->Tile().Is<CharacterAuxiliarTile>()) && !piece->IsDestructible();
}

void NeighborAwareBackgroundAndBorderRenderer::UpdateRenderer() {
  // The base raises OnRendererUpdated here, so its listeners still see the neighborPresence of the
  // redraw before.
  Base::UpdateRenderer();
  const bool isEmpty = !boardPiece() || IsEmpty(boardPiece());
  Show(backgroundParentTransform, !isEmpty);
  Show(linesParentObject, !isEmpty && useLines);
  if (!isEmpty) {
    using enum LinkType;
    const auto has = [this](LinkType side) { return !IsEmptyTowards(side); };
    // Filled by position, so this order must follow the fields of NeighborPresence.
    neighborPresence = {has(TopLeft), has(Top),        has(TopRight), has(Left),
                        has(Right),   has(BottomLeft), has(Bottom),   has(BottomRight)};
    UpdateBackground();
    UpdateLines();
  }
  // Runs for an empty cell too, since edges made earlier have to be hidden.
  UpdateEdges(isEmpty);
}

void NeighborAwareBackgroundAndBorderRenderer::UpdateBackground() {
  const auto rule = std::ranges::find_if(neighborAwareSpriteRules, [this](const auto& rule) {
    return rule.IsMatch(neighborPresence);
  });
  // Without a matching rule the default sprite is shown with no flip or rotation, which also
  // clears what an earlier rule had set.
  SetPrimaryBackgroundSpriteWithRule(
      rule != neighborAwareSpriteRules.end()
          ? *rule
          : NeighborAwareSpriteRule{.spriteToDisplay = defaultPrimaryBackgroundSprite});
  Show(backgroundPrimaryObject, true);

  const auto [row, col] = boardPiece()->BoardPosition;
  // Cell (0, 0) is dark, (0, 1) and (1, 0) are light, and (1, 1) is dark again.
  const bool isLight = (row + col) % 2 == 1;
  Show(checkerboardLightObject, isLight);
  Show(checkerboardDarkObject, !isLight);
}

void NeighborAwareBackgroundAndBorderRenderer::SetPrimaryBackgroundSpriteWithRule(
    const NeighborAwareSpriteRule& rule) {
  if (!backgroundSpriteRenderer) return;
  backgroundSpriteRenderer->sprite = rule.spriteToDisplay;
  backgroundSpriteRenderer->flipX = rule.flipX;
  backgroundSpriteRenderer->flipY = rule.flipY;
  backgroundSpriteRenderer->transform->SetLocalEulerAngles({0, 0, rule.rotation});
}

void NeighborAwareBackgroundAndBorderRenderer::UpdateLines() {
  // A cell draws only its right and bottom lines, each in two halves.
  const NeighborPresence& has = neighborPresence;
  // A line separates two cells, so it is shown only where the neighbour on that side exists.
  const std::array isShown{has.right, has.right, has.bottom, has.bottom};
  // A half keeps its full length only if all four cells around the grid point at its end belong to
  // the shape. In the top row of a board the upper half of the right line is cut to 0.7, while its
  // lower half stays whole if the cells below are there.
  const std::array isFull{has.top && has.topRight, has.bottom && has.bottomRight,
                          has.left && has.bottomLeft, has.right && has.bottomRight};
  const auto lines = Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i]) continue;
    Show(lines[i], isShown[i]);
    // Only y is shortened, for the bottom halves as well, so y is taken as the length of all four.
    lines[i]->SetLocalScale(_lineInitialScales[i] * Vec3(1, isFull[i] ? 1 : kShortLine, 1));
  }
}

void NeighborAwareBackgroundAndBorderRenderer::UpdateEdges(bool isEmpty) {
  const NeighborPresence& has = neighborPresence;
  const bool draws = useBorders && !isEmpty;
  const bool top = draws && !has.top, right = draws && !has.right;
  const bool bottom = draws && !has.bottom, left = draws && !has.left;
  // The neighbours go in clockwise order to match corner 1 and corner 2: the top side runs from
  // left to right, the right side from top to bottom, the bottom side from right to left. Swapping
  // a pair would put the corners at the wrong ends.
  UpdateEdge(EdgeToShow(topEdge, top, "Top", 0), top, has.left, has.topLeft, has.right,
             has.topRight);
  UpdateEdge(EdgeToShow(rightEdge, right, "Right", -90), right, has.top, has.topRight, has.bottom,
             has.bottomRight);
  UpdateEdge(EdgeToShow(bottomEdge, bottom, "Bottom", 180), bottom, has.right, has.bottomRight,
             has.left, has.bottomLeft);
  UpdateEdge(EdgeToShow(leftEdge, left, "Left", 90), left, has.bottom, has.bottomLeft, has.top,
             has.topLeft);
}

Ref<EdgeBackgroundBoardPieceRenderer> NeighborAwareBackgroundAndBorderRenderer::EdgeToShow(
    Ref<EdgeBackgroundBoardPieceRenderer>& edge, bool isShown, std::string_view name,
    float rotation) {
  // An existing edge is returned even when it is not to be shown, so that UpdateEdge can switch it
  // off. The result may be null, which UpdateEdge skips.
  if (edge || !isShown || !edgeTemplate) return edge;
  // `edge` refers to the member itself, so the copy is kept and reused by later redraws.
  edge = Instantiate(edgeTemplate, transform);
  edge->sceneObject->SetName(std::string(name));
  if (rotation != 0) edge->transform->SetLocalEulerAngles({0, 0, rotation});
  return edge;
}

void BoardPieceRenderer::InitComponent() {
  _boardPiece = GetComponentInParent<Match3BoardPiece>(Inactive::Include);
  // Holds back the first draw until OnShowBoard or ShowRendererWhenReady sets the flag.
  rendererIsShowing = false;
  Base::InitComponent();
}

void BoardPieceRenderer::OnEnable() {
  // Calls UpdateRenderer directly, so these redraws do not wait for rendererIsShowing.
  Match3BoardRenderer::OnBordersNeedRecalculation.Add(this, &Self::UpdateRenderer);
  Match3Logic::OnShowBoard.Add(this, &Self::HandleOnShowBoard);
}

void BoardPieceRenderer::OnDisable() {
  RemoveAll(this, Match3BoardRenderer::OnBordersNeedRecalculation, Match3Logic::OnShowBoard);
}

void BoardPieceRenderer::HandleOnShowBoard() {
  rendererIsShowing = true;
  UpdateRenderer();
}

void BlockerTileNeighborAwareBackgroundAndBorderRenderer::InitComponent() {
  tile = GetComponentInParent<AbstractTile>(Inactive::Include);
  // A hit on any blocker may change which neighbours still belong, so each one leads to a redraw.
  BlockerTile::OnWasBlockerHit.Add(this, &Self::UpdateRendererIfShowing);
  // Blockers do not wait for the board to be shown; the first draw needs only a placed cell.
  rendererIsShowing = true;
  Base::InitComponent();
}

Ref<Match3BoardPiece> BlockerTileNeighborAwareBackgroundAndBorderRenderer::boardPiece() const {
  return tile ? tile->BoardPiece() : nullptr;
}

// Used for the cell itself as well as its neighbours. `tile` is read without a check because
// UpdateRenderer comes here only with a boardPiece, which takes a tile.
bool BlockerTileNeighborAwareBackgroundAndBorderRenderer::IsEmpty(Ref<Match3BoardPiece> piece) {
  const auto other = piece ? piece->Tile() : nullptr;
  return !other || !other->CanBeGroupRendered() || other->tileType != tile->tileType;
}

}  // namespace quillmoor
