#pragma once

#include <functional>

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class MultiBoardLevel;

/// Turns the current level into live boards and keeps track of the one in play.
class AbstractMatch3Loader : public Component {
  ENGINE_TYPE(AbstractMatch3Loader, Component)

 public:
  static inline Event<Ref<Board>> OnActiveBoardChange;
  /// Brings the level's characters, by name, onto its boards before anything follows the active
  /// board. The board's characters answer it; without them a level has none.
  static inline std::function<void(const std::vector<std::string>& characters,
                                   const std::vector<Ref<Board>>& boards)>
      placeCharacters;

  Ref<Board> ActiveBoard;
  std::vector<Ref<Board>> boards;
  /// When false the first board waits out of view, to be scrolled in.
  bool centerToPosition = true;

  /// The whole level is lost by its first board's condition.
  Ref<AbstractLoseCondition> loseCondition() const;

  /// Builds the boards and makes the first one current. Fails when the level cannot be loaded.
  Task<> LoadLevelFromBlackboardAsync();
  /// Fills the first board; a later one is filled when the level reaches it.
  void InitializeAllAvailableBoards();
  void SetCurrentBoard(Ref<Board> board, bool launchEvent);
  /// Moves on to the next board, from the last to the first, and returns the active board.
  Ref<Board> GetNextLevel();

  template <class T>
  std::vector<Ref<T>> GetBoardPiecesOfType(int index) const {
    return boards.at(index).template As<SceneNode>()->template GetComponentsInChildren<T>(
        Inactive::Include);
  }
  template <class T>
  std::vector<Ref<T>> GetActiveBoardPiecesOfType() const {
    return ActiveBoard.As<SceneNode>()->template GetComponentsInChildren<T>(Inactive::Include);
  }

 protected:
  virtual Task<> LoadLevelAsync() { return CompletedTask(); }
  /// Puts a level into the board container, numbers its boards and hands them to the engine.
  std::vector<Ref<Board>> AdoptLevel(Ref<SceneObject> level);
};

}  // namespace quillmoor
