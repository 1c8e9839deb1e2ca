/*
 * Fires a line-clearing piece first and removes it later, both through TileDestroy. The first
 * destruction with effects launches one or two line effects; LaunchEffect clears useDestroyEffect
 * on the way, so the next call passes the firing branch and can reach the base removal.
 */
#include "game/match3/specials/pieces/DirectionalDestroyTile.h"

#include "engine/reflect/Describe.h"
#include "game/match3/render/tiles/TileGraphicController.h"

namespace quillmoor {

ENGINE_DESCRIBE(DirectionalDestroyTile) { ENGINE_FIELDS(direction); }
ENGINE_DESCRIBE(RowDestroyTile) {}
ENGINE_DESCRIBE(ColumnDestroyTile) {}

void RowDestroyTile::Awake() {
  Base::Awake();
  direction = Direction::Horizontal;
}

void ColumnDestroyTile::Awake() {
  Base::Awake();
  direction = Direction::Vertical;
}

void DirectionalDestroyTile::Start() {
  Base::Start();
  destroyColor = tileColor;
}

void DirectionalDestroyTile::TileDestroy(bool useEffect, bool usePoints, bool useSound,
                                         bool useBulkFxSound) {
  if (Fires(useEffect)) {
    isDestroying = true;
    TriggerTileAbility();
    return;
  }
  if (_isInFinalDestroyStage) return;
  ReportSwappedPair(Reporter::TappedFirst);
  Base::TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
}

void DirectionalDestroyTile::RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) {
  if (isMossTarget) return;
  Base::RaiseEventTileSwitchAnimEnded(neighborTile);
  // A null partner means a tap, which fires the piece, while a swap with a different trigger tile
  // does not.
  if (IsSetOffBy(neighborTile)) Destroy();
  lastNeighborTile = neighborTile;
}

void DirectionalDestroyTile::TriggerTileAbility() {
  Base::TriggerTileAbility();
  StartDirectionalDestroy();
}

void DirectionalDestroyTile::StartDirectionalDestroy() {
  // Each test rules out only the opposite direction, so a value that is neither of the two
  // launches both lines, at 0 and at 90.
  if (direction != Direction::Vertical) SpawnEffect(0);
  if (direction != Direction::Horizontal) SpawnEffect(90);
  OnAnyDirectionalTileDestroyed(this);
}

void DirectionalDestroyTile::SpawnEffect(float angle) {
  if (!triggerEffect) return;
  LaunchEffect({angle});
  if (const auto look = tileGraphicController->tileRendererObject) look->SetActive(false);
}

}  // namespace quillmoor
