/*
 * Carries out small tutorial steps that switch tagged elements on or off, pause the quests, or
 * pick out the cells beside walls. The first two do their work within Run and complete at once.
 * The third only returns a list of cells; it neither touches the scrim nor completes the step
 * itself.
 */
#include "game/tutorials/actions/MoreActions.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/document/CellInfo.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/world/MetaGameController.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/core/TutorialLookups.h"
#include "game/ui/hud/panels/GameObjectActiveStateTracker.h"
#include "game/ui/scrim/ScrimSystem.h"
#include "game/ui/tags/UIElementTag.h"
#include "game/ui/tags/UIElementTagProvider.h"

namespace quillmoor {

ENGINE_DESCRIBE(ChangeGameObjectActiveStateTutorialActionData) {
  ENGINE_FIELDS(uiElementsTag, activeState, lockState);
  QUILLMOOR_RUN_BY(ChangeGameObjectActiveStateTutorialActionController);
}
ENGINE_DESCRIBE(StopQuestManagerTutorialActionData) {
  QUILLMOOR_RUN_BY(StopQuestManagerTutorialActionController);
}
ENGINE_DESCRIBE(HighlightDecorationTutorialActionData) {
  QUILLMOOR_RUN_BY(HighlightDecorationTutorialActionController);
}
ENGINE_DESCRIBE(ScrimBoardSeamsByTypeTutorialActionData) {
  QUILLMOOR_RUN_BY(ScrimBoardSeamsByTypeTutorialActionController);
}
ENGINE_DESCRIBE(ChangeGameObjectActiveStateTutorialActionController) {}
ENGINE_DESCRIBE(StopQuestManagerTutorialActionController) {}
ENGINE_DESCRIBE(HighlightDecorationTutorialActionController) {}
ENGINE_DESCRIBE(ScrimBoardSeamsByTypeTutorialActionController) {}

void ChangeGameObjectActiveStateTutorialActionController::Run(
    Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<ChangeGameObjectActiveStateTutorialActionData>();
  if (!data) return OnComplete();
  // Hidden elements too: an element the tutorial switched off must be found to come back.
  for (const Ref<UIElementTagProvider>& provider :
       FindMatchingUIElementTagProviders(data->uiElementsTag, Inactive::Include)) {
    // An element with a tracker is switched through it, and only there does lockState count; other
    // elements are simply set active or inactive.
    if (const auto tracker = provider->GetComponent<GameObjectActiveStateTracker>()) {
      tracker->ForceState(data->activeState);
      // Assigned either way, so a later step with lockState false releases the lock an earlier one
      // set.
      tracker->isStateLocked = data->lockState;
    } else {
      provider->sceneObject->SetActive(data->activeState);
    }
  }
  OnComplete();
}

void StopQuestManagerTutorialActionController::Run(Shared<TutorialActionData>) {
  const auto meta = MetaGameController::Find();
  // Without a room or a quest manager there is nothing to pause, and the step still completes.
  if (meta && meta->questManager) meta->questManager->ChangePauseStatus(true);
  OnComplete();
}

// Each wall is found as the left or top side of a cell, and gives that cell and the one across. A
// left wall at row 2, column 3 gives (2,3) and (2,2); a top wall there gives (2,3) and (1,3).
std::vector<BoardCoord> ScrimBoardSeamsByTypeTutorialActionController::CollectCells(
    const GameBoard& grid, const Shared<TutorialActionData>&) const {
  std::vector<BoardCoord> cells;
  const auto add = [&](BoardCoord cell) {
    // A cell with several walls comes up more than once but is listed once, in the order first
    // met.
    if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
  };
  const auto board = TutorialLookups::Match3() ? TutorialLookups::Match3()->ActiveBoard() : nullptr;
  // No running board, or a board without walls, gives an empty list.
  if (!board || !board->doesBoardHaveWallPieces || !board->wallPiecesManager()) return cells;
  const auto& walls = *board->wallPiecesManager();
  for (int row = 0; row < grid.numRows; ++row) {
    for (int col = 0; col < grid.numColumns; ++col) {
      // Walls are looked up only from cells that hold an item in the grid.
      if (!grid.Item(row, col)) continue;
      if (walls.DoesWallPieceExist(row, col, WallPieces::Left)) {
        add({row, col});
        add({row, col - 1});
      }
      if (walls.DoesWallPieceExist(row, col, WallPieces::Top)) {
        add({row, col});
        add({row - 1, col});
      }
    }
  }
  return cells;
}

}  // namespace quillmoor
