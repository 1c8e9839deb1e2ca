/*
 * Relays static match events to call lists that content fills, so scenery can react without code
 * of its own. Awake subscribes each relay and OnDestroy removes them all. The entrance list takes
 * another route: it is queued on the running game's logic as actions that come before the
 * objective panel, and is skipped when no game exists or nothing is bound.
 */
#include "game/ui/hud/layout/scenes/LevelEventBindings.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(LevelEventBindings) {
  ENGINE_FIELDS(onWin, onEndBoard, onShowBoard, onStableBoard, onAnyTileDestroyed,
                beforeObjectivePanel);
}

void LevelEventBindings::Awake() {
  Match3Logic::OnWinGame.Add(this, [this] { onWin(); });
  Match3Logic::OnEndBoard.Add(this, [this] { onEndBoard(); });
  Match3Logic::OnShowBoard.Add(this, [this](float, float) { onShowBoard(); });
  Match3Logic::OnStableBoard.Add(this, [this] { onStableBoard(); });
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &LevelEventBindings::HandleOnAnyTileDestroyed);
  const auto logic = ZRGame::IsInstanceValid() ? ZRGame::Instance()->Logic : nullptr;
  if (!logic || beforeObjectivePanel.BoundCount() == 0) return;
  // One action starts every entrance; each entrance's clip finishes one of them as it ends.
  logic->AddActionBeforeObjectivePanel({this, &LevelEventBindings::StartEntrance});
  // The number of queued actions must equal the number of bound calls. With three bound,
  // StartEntrance is one and this loop adds two fillers, making three.
  for (int call = 1; call < beforeObjectivePanel.BoundCount(); ++call)
    logic->AddActionBeforeObjectivePanel({ObjectRef(this), [] { return false; }});
}

bool LevelEventBindings::StartEntrance() {
  beforeObjectivePanel();
  return false;
}

void LevelEventBindings::OnDestroy() {
  RemoveAll(this, Match3Logic::OnWinGame, Match3Logic::OnEndBoard, Match3Logic::OnShowBoard,
            Match3Logic::OnStableBoard, Match3TurnDirector::OnAnyTileDestroyed);
}

}  // namespace quillmoor
