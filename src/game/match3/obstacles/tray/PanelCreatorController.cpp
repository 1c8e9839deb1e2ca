/*
 * Reads a level's panels into tray configurations, then places them on the board. The builder
 * fills `appleTrays` first, and InitComponent later hands that list to BoardCoverer.
 */
#include "game/match3/obstacles/tray/PanelCreatorController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/specials/targeting/AISearchController.h"

namespace quillmoor {
namespace {

Ref<SceneNode> BuildTrays(const ControllerContext& board) {
  // No panels means no controller; if panels exist but all lie off the board, the controller is
  // still made with an empty list.
  if (board.info.Panels.empty()) return nullptr;
  const auto creator = board.Instantiate<PanelCreatorController>();
  for (const SquarePanelInfo& tray : board.info.Panels) {
    if (!board.IsOnBoard(tray.Area())) continue;
    // The stored sizes are one less than the cells covered: a HorizontalSize of 1 and a
    // VerticalSize of 2 give 2 by 3.
    creator->appleTrays.push_back({{tray.OriginRow, tray.OriginCol, tray.HorizontalSize + 1,
                                    tray.VerticalSize + 1, tray.IsMagnetPriority},
                                   tray.Lives});
  }
  return creator;
}

const ControllerBuilder kTrays(ControllerInfo::APPLE_TRAY_CREATOR_TOKEN, BuildTrays);

}  // namespace

ENGINE_DESCRIBE(PanelCreatorController) { ENGINE_FIELDS(appleTrayPrefab); }

void PanelCreatorController::InitComponent() {
  Match3Manager::Instance()->aiSearchController->AddLevelAISearch("Auxiliar Panel");
  CreateAppleTraysFromData();
}

void PanelCreatorController::CreateAppleTraysFromData() {
  BoardCoverer::PlaceOnTheBoard(appleTrayPrefab, appleTrays);
}

}  // namespace quillmoor
