/*
 * Carries a tunnel's ends from the level's data to whoever listens on the board. The builder makes
 * the controller and fills in entries, exits and direction; InitComponent then announces them
 * through a static event, so listeners need no reference to the controller.
 */
#include "game/match3/legacy/tunnel/TunnelThroughConfiguratorController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/levels/building/ControllerBuilder.h"

namespace quillmoor {

namespace {

std::vector<Vec2> Cells(const std::vector<CellPos>& cells) {
  std::vector<Vec2> vectors;
  // The row goes into x and the column into y, the order that readers of these vectors must keep
  // to.
  for (const CellPos& cell : cells)
    vectors.emplace_back(static_cast<float>(cell.Row), static_cast<float>(cell.Col));
  return vectors;
}

const ControllerBuilder kTunnel(ControllerInfo::PANEL_TUNNELTHROUGH_TOKEN,
                                [](const ControllerContext& board) -> Ref<SceneNode> {
                                  // A tunnel needs both ends: with either list empty no controller
                                  // is made.
                                  if (board.info.Entries.empty() || board.info.Exits.empty())
                                    return nullptr;
                                  const auto tunnel =
                                      board.Instantiate<TunnelThroughConfiguratorController>();
                                  tunnel->entryBoardPieces = Cells(board.info.Entries);
                                  tunnel->exitBoardPieces = Cells(board.info.Exits);
                                  tunnel->direction = board.info.Direction;
                                  return tunnel;
                                });

}  // namespace

ENGINE_DESCRIBE(TunnelThroughConfiguratorController) {
  ENGINE_FIELDS(entryBoardPieces, exitBoardPieces, direction);
  ENGINE_METHODS(SwapLists);
}

void TunnelThroughConfiguratorController::InitComponent() {
  // Sends the lists as they stand now; SwapLists raises no event itself.
  OnTunnelThroughBoardEntryExitPiecesSet(entryBoardPieces, exitBoardPieces, direction);
}

}  // namespace quillmoor
