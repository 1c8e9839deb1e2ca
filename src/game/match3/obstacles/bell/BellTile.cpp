/*
 * Turns each hit into a gained layer and a ringing bell until the goal is complete, then destroys
 * the tile. The renderer reports when a note lands, and only then is the note announced for
 * counting.
 */
#include "game/match3/obstacles/bell/BellTile.h"

#include "engine/reflect/Describe.h"
#include "game/match3/obstacles/bell/BellBlockerRenderer.h"
#include "game/match3/obstacles/bell/WinCollectBellNotes.h"

namespace quillmoor {

ENGINE_DESCRIBE(BellTile) {}

void BellTile::InitComponent() {
  hasSpawnData = false;
  Base::InitComponent();
  BellInstantiated(this);
  WinCollectBellNotes::AllNotesCollected.Add(this, &Self::Leave);
  // BellInstantiated has just let a listening goal set winCollectBellNotes, so a bell that appears
  // after the goal was met leaves at once.
  if (winCollectBellNotes && winCollectBellNotes->allBellNotesCollected()) Leave();
}

void BellTile::InitRenderer() {
  InitRendererWith({NumLayers, this});
  if (const auto renderer = BlockerRenderer().As<BellBlockerRenderer>()) {
    renderer->NoteHitObjective.Add(this, [] { BellNoteCollected(); });
  }
}

void BellTile::HittingTile() {
  if (_allBellsCollected) return Base::HittingTile();
  NumLayers = std::max(NumLayers + 1, 1);
  const auto renderer = BlockerRenderer().As<BellBlockerRenderer>();
  if (renderer) renderer->SilentChangeOfLayers(NumLayers + 1);
  Base::HittingTile();
  if (renderer) renderer->HitBell();
}

void BellTile::ForceToggleHit(bool hit) {
  if (hit) HitTile();
}

void BellTile::Leave() {
  // The goal may announce completion more than once, but the bell leaves only the first time.
  if (std::exchange(_allBellsCollected, true)) return;
  ResetTileToCachedSettings();
  ForceTileDestroy();
}

}  // namespace quillmoor
