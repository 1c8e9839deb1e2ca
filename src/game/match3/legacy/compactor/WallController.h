#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The steps of a closing wall, as fractions of its way.
struct WallConfig {
  ENGINE_STRUCT(WallConfig)

  float wallIncrement = 0;
  float firstWallIncrement = 0;
  float firstStep = 0;  ///< Where it starts.
  float lastStep = 1;   ///< Where it ends.
};

/// A wall beside the board that closes in one step each time the board shrinks. A value from 0 to
/// 1 drives its animator: the float "Move", and the pose of its state "Close" at that point.
class WallController : public Component {
  ENGINE_TYPE(WallController, Component)

 public:
  Ref<Animator> myAnimator;
  float targetValue = 0, currentValue = 0;
  Ref<Animator> leftGarbageAnimator, rightGarbageAnimator;
  /// The four trapped onlookers, who start at every step (trigger "Move").
  Ref<Animator> brennAnimator, grumboAnimator, daskAnimator, mirraAnimator;
  bool linearMovement = true;
  float speed = 5;
  float wallCurrentPosition = 0;
  WallConfig myWallConfig;
  /// Sound keys of a step, of a row breaking off and of the onlookers' cries; none is played.
  std::string moveWallSound, breakRowSound;
  std::vector<std::string> characterVoices;
  Ref<AudioSource> currentWallAudioSource, currentCharacterAudioSource;
  int lastPlayed = -1;
  bool firstStep = false;

  /// `minRows` is not used.
  void ConfigWall(int minRows, int maxRows, int steps);
  /// One step in.
  void DoBoardAnim();
  void MoveWall() { DoBoardAnim(); }
  void HandleOnWallShouldMove(int) { DoBoardAnim(); }
  void MoveTo(float value);
  void ForceSetPosition(float value);
  void Block() { MoveTo(currentValue); }
  void ResetWall();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Pose();
  void Shake(bool shaking);
  void HandleOnShowObjectivePanel();
};

}  // namespace quillmoor
