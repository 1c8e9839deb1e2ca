/*
 * Shows the shrinking board's move count on the HUD and drives the wall beside the board. Init
 * starts a routine that waits for the HUD and creates the counter, and it also sets up and places
 * the wall. UpdateUI then writes the number, lowers the counter by the rows gone and animates the
 * wall if the board changed. Both halves rely on _boardRows, the row count taken at Init.
 */
#include "game/match3/legacy/turning/TurnBoardModificatorRenderer.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/legacy/compactor/WallController.h"

namespace quillmoor {

namespace {

constexpr const char* kCounterTemplate = "UICounter_Moves";

}  // namespace

ENGINE_DESCRIBE(TurnBoardModificatorRenderer) {
  ENGINE_FIELDS(uiStepHeigh, initialY, uiPosition, wallController, forcePosition, pos);
}

void TurnBoardModificatorRenderer::Init(int minRows, int maxRows, int steps, Action<> onInitiated) {
  const auto board = Match3Manager::Instance()->gameBoard();
  _boardRows = board ? board->numRows : maxRows;
  // Started before the wall is looked up, so that the early returns below don't cost the caller
  // its counter or its callback.
  StartRoutine(WaitForTheHud(std::move(onInitiated)));
  if (!wallController) wallController = GetComponentInChildren<WallController>(Inactive::Include);
  if (!wallController) return;
  wallController->ConfigWall(minRows, maxRows, steps);
  // The wall rests so far above the top row that at its start it meets the board's top edge, and
  // at its end it has come down twelve rows.
  const auto first = board ? board->Item(0, 0) : nullptr;
  const auto last = board ? board->Item(0, board->numColumns - 1) : nullptr;
  const auto parent = wallController->transform->Parent();
  if (!first || !last || !parent) return;
  const Vec3 top = parent->InverseTransformPoint(first->transform->Position());
  const Vec3 end = parent->InverseTransformPoint(last->transform->Position());
  // With 9 rows the wall sits 0.5 + 3 = 3.5 units above the first cell, midway between the first
  // and last columns.
  wallController->transform->SetLocalPosition(
      {(top.x + end.x) / 2, top.y + 0.5f + static_cast<float>(12 - _boardRows), top.z - 1});
}

Routine TurnBoardModificatorRenderer::WaitForTheHud(Action<> onInitiated) {
  while (!ZRGame::IsInstanceValid() || !ZRGame::Instance()->UI()) co_await NextFrame();
  CreateUI();
  if (onInitiated) onInitiated();
}

void TurnBoardModificatorRenderer::CreateUI() {
  uiPosition = {0, static_cast<float>(initialY), 0};
  uiController.Init(kCounterTemplate, nullptr);
  uiController.SetPosition(uiPosition.x, uiPosition.y, uiPosition.z);
}

void TurnBoardModificatorRenderer::UpdateUI(int currentMoves, int currentRows, int,
                                            bool boardModified, bool block) {
  uiController.UpdateUICounter(std::to_string(currentMoves));
  // The first row lost leaves the counter in place: from 9 rows, with the default fields, 8 rows
  // still give -200 and 7 give -250. The max stops a full board, at -1, from raising it.
  uiPosition.y =
      static_cast<float>(initialY - std::max(0, _boardRows - currentRows - 1) * uiStepHeigh);
  uiController.SetPosition(uiPosition.x, uiPosition.y, uiPosition.z);
  uiController.BlockUI(block);
  if (boardModified && wallController) wallController->DoBoardAnim();
}

void TurnBoardModificatorRenderer::Update() {
  // The flag is cleared as it is read, so setting it moves the wall once.
  if (!std::exchange(forcePosition, false)) return;
  if (wallController) wallController->MoveTo(pos);
}

}  // namespace quillmoor
