/*
 * Turns hits on a tray into lost lives, and those into apples for the renderer to launch. Matches,
 * effects and colour bombs beside the tray all end in HitCagePanel, which lowers the lives at once
 * while the renderer catches up in its own time. The last life starts DestroyCagePanel, and the
 * object goes when the exit animation reports back.
 */
#include "game/match3/obstacles/tray/AppleTray.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/obstacles/tray/AppleTrayRenderer.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(AppleTray) { ENGINE_FIELDS(rendererName); }

void AppleTray::InitComponent(const AppleTrayConfiguration& configuration) {
  const auto prefab = Assets::Get<AppleTrayRenderer>(rendererName);
  // Leaving here keeps `_isInit` false, which makes later hits and DestroyCagePanel do nothing.
  if (!prefab || !Cover(configuration)) {
    return Log::Warning("No tray can be placed at [{},{}]", configuration.rowOrigin,
                        configuration.columnOrigin);
  }
  StandOverCoveredPieces();

  cagePanelRenderer = Instantiate(prefab, transform);
  cagePanelRenderer->OnAppleHitObjective = [] { OnAppleTrayHitObjective(); };
  _lives = configuration.lives;
  cagePanelRenderer->Init(_lives);
  _isInit = true;
}

void AppleTray::OnDestroy() {
  Base::OnDestroy();
  std::erase(allCagePanels, Ref<AppleTray>(this));
}

void AppleTray::HitCagePanel(TrayHitDirection hitDirection) {
  if (!_isInit || _destroying || _lives < 1) return;
  --_lives;
  cagePanelRenderer->TrayWasHit(hitDirection);
  cagePanelRenderer->AppleWasCollected();
  OnAppleTrayHit();
  if (_lives < 1) DestroyCagePanel(true);
}

void AppleTray::HitCover(bool forceDestroy) {
  // A forced hit removes the tray whatever lives are left, without launching the remaining apples.
  forceDestroy ? DestroyCagePanel(true) : HitCagePanel(TrayHitDirection::None);
}

void AppleTray::HitCover(Ref<ZRDestroyEffect> effect) {
  HitCagePanel(GetDirectionOfEffect(effect));
}

void AppleTray::HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>,
                                            Ref<AbstractTile> tile) {
  if (tile && !tile->isDestroying) HitCagePanel(GetDirectionOfHit(tile->BoardPiece()));
}

void AppleTray::HandleOnNeighborTileDestroy(Listener, Ref<Match3BoardPiece> tilePiece,
                                            Ref<AbstractTile> tile) {
  const std::string cause = tile ? tile->destroyedBy() : "";
  // A cause such as "ColorBombX" costs a life, but one that begins with "ColorBombColorBomb" does
  // not; a null tile gives an empty cause and no hit.
  if (cause.starts_with("ColorBomb") && !cause.starts_with("ColorBombColorBomb")) {
    HitCagePanel(GetDirectionOfHit(tilePiece));
  }
}

void AppleTray::DestroyCagePanel(bool unblockAffectedTiles) {
  // The exchange lets the exit start once; HitCagePanel also reads the flag and ignores hits
  // during the animation.
  if (!_isInit || std::exchange(_destroying, true)) return;
  BlockShuffle();
  if (unblockAffectedTiles) UnblockAllAffectedTilesAndPieces();
  RemoveAllListeners();
  cagePanelRenderer->OnExitAnimationFinished = [this] {
    OnDie(this);
    Destroy(sceneObject);
  };
  cagePanelRenderer->ExitAnimationSequence();
}

}  // namespace quillmoor
