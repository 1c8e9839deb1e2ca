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
QUILLMOOR_MATCH3_STATE(ShowBoardState)
QUILLMOOR_MATCH3_STATE(HideBoardState)
QUILLMOOR_MATCH3_STATE(ZoomBackgroundState)
QUILLMOOR_MATCH3_STATE(ShowObjectiveState)

/// Puts a finished board away.
QUILLMOOR_MATCH3_STATE(CleanBoardState)

/// Brings the level's next board into play. The moves or seconds that are left carry on.
class LoadNextBoardState : public EngineState {
  ENGINE_TYPE(LoadNextBoardState, FSMState)

 public:
  void Enter(const ValueMap& parameters) override;

 private:
  void CollectSpawners(Ref<Board> board);
};

}  // namespace quillmoor
