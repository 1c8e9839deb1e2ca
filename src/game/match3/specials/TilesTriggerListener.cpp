/*
 * Turns the contacts of a trigger volume into events by the kind of component touched: tile, board
 * piece, tray or detector. Entry and exit are ignored while the listener is disabled, which is
 * separate from switching its collider. The detector of an entry is remembered, and the stay and
 * exit events report that one.
 */
#include "game/match3/specials/TilesTriggerListener.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/DestroyEffectDetector.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/obstacles/tray/AppleTray.h"
#include "game/match3/tiles/AuxiliarTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(TilesTriggerListener) {
  ENGINE_FIELDS(checkForPanels, checkForCraftedSpecialStopper);
  ENGINE_METHODS(EnableCollider, DisableCollider);
}

void TilesTriggerListener::EnableCollider() {
  if (const auto volume = collider()) volume->SetEnabled(true);
}

void TilesTriggerListener::DisableCollider() {
  if (const auto volume = collider()) volume->SetEnabled(false);
}

void TilesTriggerListener::OnTriggerEnter(Ref<Collider> other) {
  if (!IsEnabled()) return;
  if (const auto tile = other->GetComponent<AbstractTile>()) {
    const auto stopper = tile.As<ICraftedSpecialStopper>();
    if (checkForCraftedSpecialStopper && stopper) {
      // A blocking tile disables the listener, so later entries are ignored, but this tile itself
      // is still reported below.
      SetEnabled(!stopper->WillBlockCraftedEffectPropagation());
    }
    // With a subscriber the tile ends the search here; without one, its object is still checked
    // for the other components.
    if (OnTileEntered) return OnTileEntered(tile);
  }
  if (const auto piece = other->GetComponent<Match3BoardPiece>()) OnBoardPieceEntered(piece);
  if (const auto tray = FindTray(other)) OnCagePanelEntered(tray);
  // Replaced by each entry that gets this far, with null if the object has no detector.
  _detector = other->GetComponent<DestroyEffectDetector>();
  if (_detector) OnDetectorEnter(_detector);
}

void TilesTriggerListener::OnTriggerStay(Ref<Collider>) {
  if (_detector) OnDetectorStay(_detector);
}

void TilesTriggerListener::OnTriggerExit(Ref<Collider> other) {
  if (!IsEnabled()) return;
  if (const auto tile = other->GetComponent<AbstractTile>()) OnTileExit(tile);
  if (const auto piece = other->GetComponent<Match3BoardPiece>()) OnBoardPieceExit(piece);
  if (const auto tray = FindTray(other)) OnCagePanelExit(tray);
  // Forgotten before the event is sent, so a detector's exit is reported once per entry.
  if (const auto detector = std::exchange(_detector, nullptr)) OnDetectorExit(detector);
}

Ref<AppleTray> TilesTriggerListener::FindTray(Ref<Collider> other) const {
  // Trays go unreported, on entry and exit alike, unless checkForPanels is set.
  return checkForPanels ? other->GetComponent<AppleTray>() : nullptr;
}

}  // namespace quillmoor
