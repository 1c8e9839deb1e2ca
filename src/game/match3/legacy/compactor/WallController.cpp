/*
 * Moves a wall's animator between positions from 0 to 1. `wallCurrentPosition` holds the step
 * reached, `targetValue` where the wall is heading and `currentValue` what is shown. A step or a
 * reset sets the target through MoveTo, which enables the component; Update then moves the shown
 * value and disables the component on arrival. The garbage heaps shake for as long as that takes.
 */
#include "game/match3/legacy/compactor/WallController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/legacy/compactor/TrashCompactorBoardController.h"

namespace quillmoor {

namespace {

constexpr const char* kMove = "Move";
// The word "Move" names two things: a float on the wall's animator and a trigger on the onlookers'
// animators.
constexpr const char* kShaking = "Shaking";
constexpr const char* kPose = "Close";
constexpr const char* kStartle = "Move";

bool Approximately(float a, float b) {
  const float scale = std::max(std::abs(a), std::abs(b));
  // The tolerance grows with the values. Its small floor matters when both are 0: without it the
  // test would be 0 < 0, and a wall resting at 0 would never switch itself off.
  return std::abs(a - b) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::min());
}

}  // namespace

ENGINE_DESCRIBE(WallConfig) {
  ENGINE_FIELDS(wallIncrement, firstWallIncrement, firstStep, lastStep);
}

ENGINE_DESCRIBE(WallController) {
  ENGINE_FIELDS(myAnimator, targetValue, currentValue, leftGarbageAnimator, rightGarbageAnimator,
                brennAnimator, grumboAnimator, daskAnimator, mirraAnimator, linearMovement, speed,
                wallCurrentPosition, myWallConfig, moveWallSound, breakRowSound, characterVoices,
                currentWallAudioSource, currentCharacterAudioSource, lastPlayed, firstStep);
  ENGINE_METHODS(DoBoardAnim, MoveWall, ResetWall);
}

void WallController::Start() {
  if (!myAnimator) myAnimator = GetComponent<Animator>();
  Pose();
  Match3Logic::OnShowObjectivePanel.Add(this, &WallController::HandleOnShowObjectivePanel);
  TrashCompactorBoardController::OnWallShouldMove.Add(this,
                                                      &WallController::HandleOnWallShouldMove);
}

void WallController::OnDestroy() {
  // The events are static and outlive the wall, so its handlers must be taken off.
  RemoveAll(this, Match3Logic::OnShowObjectivePanel,
            TrashCompactorBoardController::OnWallShouldMove);
}

void WallController::HandleOnShowObjectivePanel() {
  // The wall only keeps still while the goals are shown.
  CallAfter(this, Seconds(5), [] {});
}

void WallController::ConfigWall(int, int maxRows, int steps) {
  myWallConfig.lastStep = 1;
  // With `maxRows` 6 the wall starts at 1 - 6/12 = 0.5, and with 5 steps each one adds 0.1, ending
  // at 1. A count of 0 steps is treated as 1 to avoid dividing by zero.
  myWallConfig.firstStep = 1 - static_cast<float>(maxRows) / 12;
  const float increment = (1 - myWallConfig.firstStep) / static_cast<float>(std::max(steps, 1));
  myWallConfig.wallIncrement = myWallConfig.firstWallIncrement = increment;
  SetEnabled(true);
  wallCurrentPosition = targetValue = currentValue = myWallConfig.firstStep;
  Pose();
}

void WallController::DoBoardAnim() {
  // The flag is false only before the first step, which therefore uses `firstWallIncrement`; later
  // ones use `wallIncrement`. ConfigWall gives both the same value and does not reset the flag.
  wallCurrentPosition +=
      std::exchange(firstStep, true) ? myWallConfig.wallIncrement : myWallConfig.firstWallIncrement;
  wallCurrentPosition = std::clamp(wallCurrentPosition, 0.f, myWallConfig.lastStep);
  MoveTo(wallCurrentPosition);
}

void WallController::MoveTo(float value) {
  SetEnabled(true);
  // `wallCurrentPosition` is left alone, so the next DoBoardAnim counts on from the last step and
  // not from this value.
  targetValue = value;
  Shake(true);
  for (const auto& onlooker : {brennAnimator, grumboAnimator, daskAnimator, mirraAnimator}) {
    if (onlooker) onlooker->SetTrigger(kStartle);
  }
}

void WallController::ForceSetPosition(float value) {
  SetEnabled(true);
  // With all three equal the wall jumps there, and the next Update finds it arrived, stops the
  // heaps and disables it.
  wallCurrentPosition = targetValue = currentValue = value;
  Pose();
}

void WallController::ResetWall() {
  wallCurrentPosition = 0;
  MoveTo(0);
}

void WallController::Update() {
  const float step = speed * Time::DeltaTime();
  if (linearMovement) {
    // The min and max land exactly on the target. At speed 5 a way of 0.1 takes 0.02 seconds.
    currentValue = currentValue < targetValue ? std::min(currentValue + step, targetValue)
                                              : std::max(currentValue - step, targetValue);
  } else {
    // Covers a share of the way left. On a long frame, say 0.25 seconds at speed 5, the share of
    // 1.25 is cut to 1 so the wall does not overshoot.
    currentValue += (targetValue - currentValue) * std::clamp(step, 0.f, 1.f);
  }
  Pose();
  if (Approximately(currentValue, targetValue)) {
    SetEnabled(false);
    Shake(false);
  }
}

void WallController::Pose() {
  if (!myAnimator) return;
  myAnimator->SetFloat(kMove, currentValue);
  // The cap holds a closed wall, at 1, just short of the end of its clip; the float above gets the
  // full value.
  myAnimator->Play(kPose, 0, std::clamp(currentValue, 0.f, 0.999f));
}

void WallController::Shake(bool shaking) {
  for (const auto& heap : {leftGarbageAnimator, rightGarbageAnimator}) {
    if (heap) heap->SetBool(kShaking, shaking);
  }
}

}  // namespace quillmoor
