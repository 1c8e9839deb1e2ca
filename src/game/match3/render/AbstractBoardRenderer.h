#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The base of a board's view: its templates, its grid and the order of its set-up.
class AbstractBoardRenderer : public Component {
  ENGINE_TYPE(AbstractBoardRenderer, Component)

 public:
  static inline Event<Ref<AbstractBoardRenderer>> OnBoardStartedSetup;
  static inline Event<Ref<AbstractBoardRenderer>> OnBoardFinishedSetup;

  std::vector<Ref<SceneObject>> tilesPrefabs;
  std::vector<Ref<SceneObject>> prefabsPieces;
  Ref<SceneObject> boardBackgroundOverrided;  ///< When set, every cell's background.
  TileList editorPlacedTiles;                 ///< The tiles that the level itself places.

  /// The grid, which is allocated on first use.
  Ref<GameBoard> gameBoard();

  virtual void InitComponent();

 protected:
  virtual void SetupBoardTiles() = 0;
  virtual void SetupBoardRendering() = 0;
  virtual void RaiseBoardStartedSetupEvent() { OnBoardStartedSetup(this); }
  virtual void RaiseBoardFinishedSetupEvent() { OnBoardFinishedSetup(this); }

 private:
  Ref<GameBoard> _gameBoard;
};

}  // namespace quillmoor
