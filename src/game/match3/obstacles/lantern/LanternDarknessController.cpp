/*
 * Registers the builder that creates the darkness controller and puts a DarknessBoardPieceBehavior
 * on the playable cells of its grid. Two static flags tell the rest of the game about it: one
 * holds from InitComponent to OnDestroy, the other from the showing of the board to its end.
 * LanternTile reads the second to tell a lantern made during play from one of the starting board.
 */
#include "game/match3/obstacles/lantern/LanternDarknessController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/covers/DarknessBoardPieceBehavior.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/render/Match3BoardRenderer.h"

namespace quillmoor {

namespace {

const ControllerBuilder kDarkness(ControllerInfo::LANTERN_DARKNESS_CONTROLLER,
                                  [](const ControllerContext& board) {
                                    const auto controller =
                                        board.Create<LanternDarknessController>();
                                    controller->SetUpBoardPiecesForDarkness(board.grid);
                                    return controller;
                                  });

}  // namespace

ENGINE_DESCRIBE(LanternDarknessController) {}

void LanternDarknessController::SetUpBoardPiecesForDarkness(const CellGrid& grid) {
  Match3Logic::OnShowBoard.Add(this, [] { _hasDarknessBeenInstantiated = true; });
  Match3Logic::OnEndBoard.Add(this, [] { _hasDarknessBeenInstantiated = false; });
  for (const Ref<Match3BoardPiece>& piece : grid.cells) {
    if (piece && !piece->isTunnelPiece && !piece->IsEmpty())
      piece->GetOrAddComponent<DarknessBoardPieceBehavior>();
  }
}

void LanternDarknessController::InitComponent() {
  _doesBoardHaveDarkness = true;
  if (const auto renderer = Match3Manager::Instance()->BoardRenderer())
    renderer->SpawnDarknessSheetRenderer();
}

// The flags are static and outlive the controller. Left set, they would make the next board count
// as dark and its starting lanterns as made during play.
void LanternDarknessController::OnDestroy() {
  _doesBoardHaveDarkness = false;
  _hasDarknessBeenInstantiated = false;
  RemoveAll(this, Match3Logic::OnShowBoard, Match3Logic::OnEndBoard);
  Base::OnDestroy();
}

}  // namespace quillmoor
