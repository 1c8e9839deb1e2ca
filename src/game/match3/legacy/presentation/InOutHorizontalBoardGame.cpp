/*
 * Slides the active board in from positive x when the board is shown and out to negative x when it
 * is hidden, for levels whose transition is HorizontalScroll; other levels are left alone. Awake
 * hooks both moves to Match3Logic's events.
 */
#include "game/match3/legacy/presentation/InOutHorizontalBoardGame.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/Board.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/document/LevelInfo.h"

namespace quillmoor {

namespace {

bool LevelScrolls() {
  const Shared<LevelInfo> level = BlackBoard::Instance()->levelInfo();
  return level && level->boardTransitionType == BoardTransitionType::HorizontalScroll;
}

}  // namespace

ENGINE_DESCRIBE(InOutHorizontalBoardGame) { ENGINE_FIELDS(ease); }

void InOutHorizontalBoardGame::Awake() {
  Match3Logic::OnShowBoard.Add(this, &InOutHorizontalBoardGame::Show);
  Match3Logic::OnHideBoard.Add(this, &InOutHorizontalBoardGame::Hide);
}

void InOutHorizontalBoardGame::Show(float delay, float duration) {
  if (!LevelScrolls()) return;
  const Ref<Transform> board = Match3Manager::Instance()->ActiveBoard()->transform;
  // Set at once, before the delay runs, so the board waits off to the side and not in its final
  // place.
  board->SetLocalPosition({ANIMATION_MOVE_AMOUNT, 0, 0});
  tween::LocalMoveX(board, 0, duration).SetEase(ease).Delay(delay);
}

// The delay is ignored: the board leaves at once.
void InOutHorizontalBoardGame::Hide(float, float duration) {
  if (!LevelScrolls()) return;
  tween::LocalMoveX(Match3Manager::Instance()->ActiveBoard()->transform, -ANIMATION_MOVE_AMOUNT,
                    duration)
      .SetEase(Ease::InCubic);
}

}  // namespace quillmoor
