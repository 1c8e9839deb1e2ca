/*
 * Shapes each carpet from the cells around it and redraws it when that shape may differ. A
 * renderer initialises in Start, or with delayUpdateRenderer shows a plain starting sprite without
 * edges until CarpetBehaviorScaleIn has finished growing and calls InitComponent. Afterwards a
 * destroyed tile causes a redraw only if CarpetChangedOn has marked the renderer or the cell's
 * neighbours differ from those last drawn. Code that lays or removes carpet therefore has to call
 * CarpetChangedOn, or that check can miss the change.
 */
#include "game/match3/render/pieces/CarpetBehaviorRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/obstacles/bell/BellBlockerRenderer.h"
#include "game/match3/obstacles/carpet/CarpetBehavior.h"
#include "game/match3/render/Match3BoardRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(CarpetBehaviorRenderer) {
  ENGINE_FIELDS(useSpriteRendererInsteadOfMask, backgroundSpriteMask, startingBackgroundSprite,
                delayUpdateRenderer, _sortingLayerName);
}

ENGINE_DESCRIBE(CarpetBehaviorScaleIn) { ENGINE_FIELDS(_scaleTime); }

void CarpetBehaviorRenderer::Start() {
  // InitComponent may have been called before Start; going on would put the starting sprite over
  // the finished shape.
  if (initialized) return;
  if (!delayUpdateRenderer) return InitComponent();
  if (backgroundSpriteMask) {
    backgroundSpriteMask->sprite = startingBackgroundSprite;
  } else if (backgroundSpriteRenderer) {
    backgroundSpriteRenderer->sprite = startingBackgroundSprite;
  }
  SetEdgesActive(false);
}

void CarpetBehaviorRenderer::InitComponent() {
  // A repeated call only refreshes the drawing, so the handlers below are added once.
  if (std::exchange(initialized, true)) return UpdateRendererIfShowing();
  SetEdgesActive(true);
  _boardPiece = GetComponentInParent<Match3BoardPiece>(Inactive::Include);
  rendererIsShowing = true;
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
  BellBlockerRenderer::OnBellFinishedRinging.Add(this, &Self::UpdateRendererIfShowing);
  // A cell is initialised before its neighbours are known.
  Match3BoardRenderer::OnFinishInit.Add(this, &Self::UpdateRendererIfShowing);
  if (_sortingLayerName.empty()) _sortingLayerName = DEFAULT_SORTING_LAYER_NAME;
  // Runs last, when the cell and the sorting layer that the overrides here rely on are set.
  Base::InitComponent();
}

void CarpetBehaviorRenderer::UpdateRenderer() {
  Base::UpdateRenderer();
  _carpetChangedNearby = false;
  // Remembers what this drawing was based on, so ShapeMayHaveChanged can compare against it.
  if (boardPiece()) _drawnNeighbors = boardPiece()->neighbors;
}

bool CarpetBehaviorRenderer::ShapeMayHaveChanged() const {
  // Without a cell there is nothing to compare, so the answer is to redraw. The flag covers carpet
  // changing on neighbours that are themselves still the same cells.
  return _carpetChangedNearby || !boardPiece() || boardPiece()->neighbors != _drawnNeighbors;
}

void CarpetBehaviorRenderer::HandleOnAnyTileDestroyed() {
  if (rendererIsShowing && ShapeMayHaveChanged()) UpdateRenderer();
}

// Only marks the renderers; the redraw follows when a tile is next destroyed. For a cell at row 4,
// column 4 it visits rows and columns 3 to 5, skipping places without a piece or carpet.
void CarpetBehaviorRenderer::CarpetChangedOn(Ref<Match3BoardPiece> cell) {
  if (!cell || !cell->Board) return;
  for (int row = -1; row <= 1; ++row) {
    for (int col = -1; col <= 1; ++col) {
      const auto piece = cell->Board->FindPiece(cell->BoardPosition + BoardCoord{row, col});
      const auto carpet = piece ? piece->GetComponent<CarpetBehavior>() : nullptr;
      if (!carpet || !carpet->carpetRendererGameObject) continue;
      for (const auto& renderer :
           carpet->carpetRendererGameObject->GetComponents<CarpetBehaviorRenderer>()) {
        renderer->_carpetChangedNearby = true;
      }
    }
  }
}

bool CarpetBehaviorRenderer::IsEmpty(Ref<Match3BoardPiece> piece) {
  // A place off the board counts as empty, so carpet at the board's edge ends there.
  return !piece || !piece->GetComponent<CarpetBehavior>();
}

void CarpetBehaviorRenderer::SetPrimaryBackgroundSpriteWithRule(
    const NeighborAwareSpriteRule& rule) {
  // Until initialisation the starting sprite must stay.
  if (!initialized) return;
  if (useSpriteRendererInsteadOfMask) return Base::SetPrimaryBackgroundSpriteWithRule(rule);
  const auto mask = backgroundSpriteMask;
  if (!mask) return;
  mask->sprite = rule.spriteToDisplay;
  mask->transform->SetLocalScale({rule.flipX ? -1 : 1, rule.flipY ? -1 : 1, 1});
  mask->transform->SetLocalEulerAngles({0, 0, rule.rotation});
  mask->frontSortingLayer = mask->backSortingLayer = _sortingLayerName;
}

void CarpetBehaviorRenderer::SetEdgesActive(bool active) {
  for (const auto& edge : {leftEdge, rightEdge, topEdge, bottomEdge}) {
    if (edge) edge->sceneObject->SetActive(active);
  }
}

void CarpetBehaviorRenderer::SpawnSheet(std::string_view address, Ref<Transform> parent) {
  const auto prefab = Assets::Get<Transform>(address);
  if (!prefab) return;
  // Rows run downwards, so the middle lies at negative y: sizes of 10 columns and 8 rows give (5,
  // -4). The prefab's own offset is added to that.
  const Vec3 toMiddle{Match3BoardRenderer::maxBoardColSize / 2,
                      -Match3BoardRenderer::maxBoardRowSize / 2, 0};
  Instantiate(prefab, parent)->SetLocalPosition(prefab->LocalPosition() + toMiddle);
}

// Hidden from the outset, so the carpet does not flash at full size before Start begins the
// growth.
void CarpetBehaviorScaleIn::Awake() { transform->SetLocalScale(kZero); }

void CarpetBehaviorScaleIn::Start() {
  tween::Scale(this, kOne, _scaleTime).SetEase(Ease::OutCubic).OnComplete(this, [this] {
    for (const auto& carpet : GetComponentsInChildren<CarpetBehaviorRenderer>()) {
      // Renderers without the delay have initialised themselves in Start, so only the waiting ones
      // are called.
      if (carpet->delayUpdateRenderer) carpet->InitComponent();
    }
  });
}

}  // namespace quillmoor
