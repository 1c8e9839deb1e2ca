#pragma once

#include "game/match3/flow/states/EngineState.h"

namespace quillmoor {

/// The parameters of showing and hiding a board, in seconds.
struct BoardTiming {
  float delayedTime = 0;
  float durationTime = 0;

  static BoardTiming From(const ValueMap& parameters);
  ValueMap ToParameters() const;
};

/// Builds the level's boards and locks input until play starts. A level that cannot be loaded sends
/// the player back to where it was started from.
class LoadLevelState : public EngineState {
  ENGINE_TYPE(LoadLevelState, FSMState)

 public:
  void Enter(const ValueMap& parameters) override;

 private:
  Task<> LoadLevel();
  void SetUpLevel();
  static void AbandonLevel();
};

// These four only announce themselves; renderers, the HUD and the game flow do the rest.

class ShowBoardState : public EngineState {
  ENGINE_TYPE(ShowBoardState, FSMState)

 public:
  void Enter(const ValueMap& parameters) override;
};

class HideBoardState : public EngineState {
  ENGINE_TYPE(HideBoardState, FSMState)

 public:
  void Enter(const ValueMap& parameters) override;
};

class ZoomBackgroundState : public EngineState {
  ENGINE_TYPE(ZoomBackgroundState, FSMState)

 public:
  void Enter(const ValueMap&) override { Match3Logic::OnZoomBackground(); }
};

class ShowObjectiveState : public EngineState {
  ENGINE_TYPE(ShowObjectiveState, FSMState)

 public:
  void Enter(const ValueMap&) override { Match3Logic::OnShowObjectivePanel(); }
};

/// Puts a finished board away.
class CleanBoardState : public EngineState {
  ENGINE_TYPE(CleanBoardState, FSMState)

 public:
  void Enter(const ValueMap& parameters) override;
};

/// Brings the level's next board into play. The moves or seconds that are left carry on.
class LoadNextBoardState : public EngineState {
  ENGINE_TYPE(LoadNextBoardState, FSMState)

 public:
  void Enter(const ValueMap& parameters) override;

 private:
  void CollectSpawners(Ref<Board> board);
};

}  // namespace quillmoor
