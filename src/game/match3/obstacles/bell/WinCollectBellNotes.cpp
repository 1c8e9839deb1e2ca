/*
 * Links itself to each bell that announces its creation, counts the notes that land, and tells the
 * bells once the goal's check passes.
 */
#include "game/match3/obstacles/bell/WinCollectBellNotes.h"

#include "engine/reflect/Describe.h"
#include "game/match3/obstacles/bell/BellTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(WinCollectBellNotes) {}

void WinCollectBellNotes::Subscribe() {
  BellTile::BellInstantiated.Add(this,
                                 [this](Ref<BellTile> bell) { bell->winCollectBellNotes = this; });
  BellTile::BellNoteCollected.Add(this, &Self::CountOne);
}

void WinCollectBellNotes::CheckWin() {
  Base::CheckWin();
  if (!Check()) return;
  // Bells created after the event below read this flag instead.
  _allBellNotesCollected = true;
  AllNotesCollected();
}

}  // namespace quillmoor
