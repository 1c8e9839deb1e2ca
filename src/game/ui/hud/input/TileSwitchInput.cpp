/*
 * Listens to the input manager's drags and taps and asks the board animations for a swap, provided
 * that `InputFilter` is unset or agrees. A drag names a direction and needs no earlier state. Taps
 * work in pairs through `tapSelectedTile`: the first selects, the second tries to swap, and a drag
 * that starts on a tile forgets the selection.
 */
#include "game/ui/hud/input/TileSwitchInput.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/Match3Globals.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

namespace {

bool StartsOnTile(const Gesture& gesture) {
  return gesture.StartSelection &&
         gesture.StartSelection->Layer() == Match3Globals::Instance()->layerBoardTile;
}

}  // namespace

ENGINE_DESCRIBE(TileSwitchInput) {}

void TileSwitchInput::InitComponent() {
  BraskInputManager::Instance()->Drag.Add(this, &TileSwitchInput::OnDrag);
  BraskInputManager::Instance()->Tap.Add(this, &TileSwitchInput::OnTap);
}

bool TileSwitchInput::Allows(Ref<AbstractTile> tile, Ref<AbstractTile> target,
                             TileMoveDirection direction) const {
  return !InputFilter || InputFilter(tile, target, direction);
}

void TileSwitchInput::OnDrag(const InputEventArgs& args) {
  const Gesture& drag = args.gesture;
  if (!isActive) return;
  if (dragLock > 0) {
    tapSelectedTile = nullptr;
    return;
  }
  // Only the start of a drag counts, so one drag tries at most one move, in the direction it has
  // taken by then.
  if (drag.Phase != GesturePhase::Started || !StartsOnTile(drag)) return;
  tapSelectedTile = nullptr;
  const auto tile = drag.StartSelection->GetComponent<AbstractTile>();
  const TileMoveDirection direction = BoardAnimations::GetTileMoveDirection(drag.TotalMove());
  if (tile && Allows(tile, nullptr, direction))
    Match3Manager::Instance()->boardAnimations->TryToMoveTile(tile, direction);
}

void TileSwitchInput::OnTap(const InputEventArgs& args) {
  const Gesture& tap = args.gesture;
  if (!isActive) return;
  if (dragLock > 0) tapSelectedTile = nullptr;
  if (!StartsOnTile(tap)) return OnTapGestureRecognized(tap);

  const auto tile = tap.StartSelection->GetComponentInParent<AbstractTile>();
  // With nothing selected this is false, and the tapped tile becomes the selection. If a second
  // tap is filtered out or its swap refused, the selection passes to the newly tapped tile, so the
  // player can go on from there.
  const bool swapped =
      tapSelectedTile && Allows(tapSelectedTile, tile, TileMoveDirection::Count) &&
      Match3Manager::Instance()->boardAnimations->TryToMoveTile(tapSelectedTile, tile);
  tapSelectedTile = swapped ? nullptr : tile;
  if (tapSelectedTile) tapSelectedTile->RaiseEventTileTap();
}

}  // namespace quillmoor
