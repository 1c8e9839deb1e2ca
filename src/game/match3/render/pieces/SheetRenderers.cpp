/*
 * Draws the sheets over thick ice and over darkness, each as a neighbour-aware background that
 * stops redrawing once its cover goes. Both use rendererIsShowing as the switch: UpdateRenderer
 * does nothing while it is off. Ice turns it off in the redraw that finds the ice thin, darkness
 * when its fade begins.
 */
#include "game/match3/render/pieces/SheetRenderers.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/covers/DarknessBoardPieceBehavior.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/obstacles/ice/IceBlockerTile.h"
#include "game/match3/obstacles/lantern/DarknessBehaviorRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(IceSheetRenderer) {}
ENGINE_DESCRIBE(DarknessSheetRenderer) {
  ENGINE_FIELDS(spriteMask, _darknessBehaviorRenderer, _spriteRenderer, _spriteRendererBeneath);
}

void IceSheetRenderer::SpawnIceSheetBackground(Ref<Transform> parent) {
  SpawnSheet(PREFAB_ICESHEET_BACKGROUND_PATH, parent);
}

bool IceSheetRenderer::IsThickIce(Ref<AbstractTile> tile) {
  const auto ice = tile.As<IceBlockerTile>();
  // Three layers or more count as thick.
  return ice && ice->NumLayers > 2;
}

void IceSheetRenderer::InitComponent() {
  if (initialized) return;
  _iceBlockerTile = GetComponentInParent<AbstractTile>(Inactive::Include);
  // With thinner ice the piece stays unset, so boardPiece() gives null.
  if (IsThickIce(_iceBlockerTile)) _iceBlockerBoardPiece = _iceBlockerTile->BoardPiece();
  Base::InitComponent();
  // Ice changes through blocker hits, so it listens to those instead. This has to follow the
  // base's InitComponent, or a subscription made there would remain.
  Match3TurnDirector::OnAnyTileDestroyed.RemoveAll(this);
  BlockerTile::OnWasBlockerHit.Add(this, &Self::UpdateRendererIfShowing);
}

bool IceSheetRenderer::IsEmpty(Ref<Match3BoardPiece> piece) {
  return !piece || !IsThickIce(piece->Tile());
}

void IceSheetRenderer::UpdateRenderer() {
  if (!rendererIsShowing) return;
  Base::UpdateRenderer();
  if (IsThickIce(_iceBlockerTile)) return;
  // The sheet has had its last redraw; later hits now return at the top.
  rendererIsShowing = false;
  if (backgroundPrimaryObject) backgroundPrimaryObject->SetActive(false);
}

void DarknessSheetRenderer::SpawnDarknessSheetBackground(Ref<Transform> parent) {
  SpawnSheet(PREFAB_DARKNESS_BACKGROUND_PATH, parent);
}

// The argument is ignored, so a neighbour gets the same answer as the cell itself.
bool DarknessSheetRenderer::IsEmpty(Ref<Match3BoardPiece>) {
  // The sheet fills its own cell for as long as that is dark; the outline is drawn separately.
  const auto darkness = boardPiece()->GetComponent<DarknessBoardPieceBehavior>();
  return !darkness || !darkness->IsDarknessActive();
}

void DarknessSheetRenderer::UpdateRenderer() {
  if (rendererIsShowing) Base::UpdateRenderer();
}

void DarknessSheetRenderer::FadeSpecificSprite() {
  // Cleared first, so that no redraw restores the sheet during the fade.
  rendererIsShowing = false;
  if (!_darknessBehaviorRenderer)
    _darknessBehaviorRenderer = GetComponentInParent<DarknessBehaviorRenderer>(Inactive::Include);
  const float seconds = _darknessBehaviorRenderer ? _darknessBehaviorRenderer->darknessFadeTime : 0;
  if (_spriteRendererBeneath) tween::Fade(_spriteRendererBeneath, 0, seconds);
  const auto sheet = _spriteRenderer ? _spriteRenderer : backgroundSpriteRenderer;
  if (!sheet) return sceneObject->SetActive(false);
  // Both sprites fade over the same time, so the object is switched off only at the end.
  tween::Fade(sheet, 0, seconds).OnComplete(this, [this] { sceneObject->SetActive(false); });
}

}  // namespace quillmoor
