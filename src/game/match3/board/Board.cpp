/*
 * Starts a board in a fixed order and hands out the goals kept on its renderer. Controllers
 * prepare first, then the loader takes the board as current, the renderer is initialised, and only
 * then do controllers, matches finder and win condition follow. The walls manager, when set, is
 * started on arrival and shut down with the board.
 */
#include "game/match3/board/Board.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/board/loading/AbstractMatch3Loader.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/matching/MatchesFinder.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/camera/AspectRatioCamera.h"

namespace quillmoor {

ENGINE_DESCRIBE(Board) {}

Ref<Match3BoardRenderer> Board::boardRenderer() const {
  // Looked up on first use and kept; an empty result is not kept, so the search is repeated on the
  // next call.
  if (!_boardRenderer) _boardRenderer = GetComponent<Match3BoardRenderer>();
  return _boardRenderer;
}

Ref<AbstractWinCondition> Board::winCondition() const {
  return boardRenderer() ? boardRenderer()->winConditions : nullptr;
}

Ref<AbstractLoseCondition> Board::loseCondition() const {
  return boardRenderer() ? boardRenderer()->loseCondition : nullptr;
}

void Board::SetWallPiecesManager(Shared<WallPiecesManager> manager) {
  _wallPiecesManager = std::move(manager);
  _wallPiecesManager->InitializeManager();
  doesBoardHaveWallPieces = true;
}

void Board::Initialize() {
  ++_starts;
  for (const auto& controller : GetComponentsInChildren<AbstractBoardController>()) {
    controller->InitComponentPreLevel();
  }

  const auto manager = Match3Manager::Instance();
  manager->gameLoader->SetCurrentBoard(this, false);
  boardRenderer()->InitComponent();

  // Searched again instead of reusing the first list, so controllers added while the renderer was
  // initialised get their InitComponent too.
  abstractBoardControllers = GetComponentsInChildren<AbstractBoardController>();
  for (const auto& controller : abstractBoardControllers) controller->InitComponent();

  levelMatchFinder = MakeShared<MatchesFinder>();
  // The logic shares this start's finder before the win condition is initialised.
  manager->logic->matchesFinder = levelMatchFinder;
  if (winCondition()) winCondition()->InitComponent();
}

bool Board::Reaches(const SceneNode& node) const {
  for (Ref<Transform> at = node.transform; at.IsAssigned(); at = at->Parent()) {
    // Tested before the active check, so the board's own object may be inactive. A node outside
    // the tree climbs past the root and gives false.
    if (at == transform) return true;
    if (!at->sceneObject->ActiveSelf()) return false;
  }
  return false;
}

void Board::OverrideBoardPieceBackgrounds(Ref<SceneObject> background) {
  boardRenderer()->boardBackgroundOverrided = background;
}

void Board::LockBoardCamera() {
  transform->SetLocalPosition(kZero);
  if (const auto camera = Match3Manager::Instance()->aspectRatioCamera) {
    camera->UpdateMatch3Board(boardRenderer()->gameBoard());
  }
}

void Board::ReleaseBoardCamera() {
  if (const auto camera = Match3Manager::Instance()->aspectRatioCamera) {
    camera->UpdateMatch3Board(nullptr);
  }
}

void Board::OnDestroy() {
  if (_wallPiecesManager) _wallPiecesManager->DeInitializeManager();
}

}  // namespace quillmoor
