/*
 * Passes the match-3 game's static events on to the events of one component, from its waking until
 * its destruction.
 */
#include "game/map/layouts/scenes/LevelEventBindings.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(LevelEventBindings) {
  ENGINE_FIELDS(onWin, onEndBoard, onShowBoard, onStableBoard, onAnyTileDestroyed);
}

void LevelEventBindings::Awake() {
  Match3Logic::OnWinGame.Add(this, [this] { onWin(); });
  Match3Logic::OnEndBoard.Add(this, [this] { onEndBoard(); });
  // The event's two numbers are dropped, since onShowBoard takes none.
  Match3Logic::OnShowBoard.Add(this, [this](float, float) { onShowBoard(); });
  Match3Logic::OnStableBoard.Add(this, [this] { onStableBoard(); });
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &LevelEventBindings::HandleOnAnyTileDestroyed);
}

// The static events can outlive this component, and their handlers capture it, so every
// subscription made in Awake is taken back here.
void LevelEventBindings::OnDestroy() {
  Match3Logic::OnWinGame.RemoveAll(this);
  Match3Logic::OnEndBoard.RemoveAll(this);
  Match3Logic::OnShowBoard.RemoveAll(this);
  Match3Logic::OnStableBoard.RemoveAll(this);
  Match3TurnDirector::OnAnyTileDestroyed.RemoveAll(this);
}

}  // namespace quillmoor
