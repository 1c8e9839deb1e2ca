#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class AbstractBoardController;
class MatchesFinder;

/// One board of a level: ties together its grid, renderer, controllers, goals and walls.
class Board : public Component {
  ENGINE_TYPE(Board, Component)

 public:
  int levelPosition = 0;  ///< 0 for the level's first board.
  PieceList tileSpawners;
  std::vector<Ref<AbstractBoardController>> abstractBoardControllers;
  Shared<MatchesFinder> levelMatchFinder;
  bool doesBoardHaveWallPieces = false;

  Ref<Match3BoardRenderer> boardRenderer() const;
  Ref<AbstractWinCondition> winCondition() const;
  Ref<AbstractLoseCondition> loseCondition() const;

  /// Empty on a board without walls.
  const Shared<WallPiecesManager>& wallPiecesManager() const { return _wallPiecesManager; }
  void SetWallPiecesManager(Shared<WallPiecesManager> manager);

  /// Makes this the board in play: fills it with tiles and sets up its controllers and goals.
  void Initialize();
  /// How many times `Initialize` has begun. From the first, every controller of the board is in
  /// its tree, so what is found there once may be kept until the next.
  int Starts() const { return _starts; }
  /// The first controller of that class in the board's tree, as `GetComponentInChildren` finds
  /// it. From the board's start on, its controllers of the class (inactive ones too) are listed
  /// once, and the answer is the first of them that the search would still reach.
  template <class T>
  Ref<T> FirstController() const;
  /// Cells initialised from now on draw `background` instead of their own.
  void OverrideBoardPieceBackgrounds(Ref<SceneObject> background);
  void LockBoardCamera();
  void ReleaseBoardCamera();

 protected:
  void OnDestroy() override;

 private:
  mutable Ref<Match3BoardRenderer> _boardRenderer;
  Shared<WallPiecesManager> _wallPiecesManager;
  int _starts = 0;

  /// Whether the search of the board's children reaches `node`: it is in the tree, and every
  /// object from it up to the board's own is active.
  bool Reaches(const SceneNode& node) const;
};

template <class T>
Ref<T> Board::FirstController() const {
  if (_starts == 0) return GetComponentInChildren<T>();
  static Ref<Board> listedBoard;
  static int listedStart = 0;
  static std::vector<Ref<T>> listed;
  if (listedBoard != this || listedStart != _starts) {
    listedBoard = this;
    listedStart = _starts;
    listed = GetComponentsInChildren<T>(Inactive::Include);
  }
  for (const Ref<T>& controller : listed) {
    if (controller.IsReadable() && Reaches(*controller)) return controller;
  }
  return nullptr;
}

}  // namespace quillmoor
