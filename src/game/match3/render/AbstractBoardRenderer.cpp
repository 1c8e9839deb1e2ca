/*
 * Runs a board view's set-up in a fixed order and finds its grid on first use.
 */
#include "game/match3/render/AbstractBoardRenderer.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractBoardRenderer) {
  ENGINE_FIELDS(tilesPrefabs, prefabsPieces, boardBackgroundOverrided);
}

Ref<GameBoard> AbstractBoardRenderer::gameBoard() {
  if (!_gameBoard) {
    _gameBoard = GetComponent<GameBoard>();
    // Initialised before anyone gets it, and just once, since later calls return the stored grid.
    _gameBoard->InitComponent();
  }
  return _gameBoard;
}

void AbstractBoardRenderer::InitComponent() {
  RaiseBoardStartedSetupEvent();
  SetupBoardTiles();
  SetupBoardRendering();
  RaiseBoardFinishedSetupEvent();
}

}  // namespace quillmoor
