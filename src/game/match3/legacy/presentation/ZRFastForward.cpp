/*
 * Eases the global time scale up while a finger is down and back to 1 when it lifts. The finger
 * handlers are attached only from the start of a free fall to its end, so touches at other times
 * change nothing.
 */
#include "game/match3/legacy/presentation/ZRFastForward.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRFastForward) { ENGINE_FIELDS(maxSpeed, tweenTime); }

void ZRFastForward::Awake() {
  Match3Logic::OnFreeFallStarted.Add(this, &ZRFastForward::FollowFingers);
  Match3Logic::OnFreeFallFinished.Add(this, &ZRFastForward::LeaveFingers);
}

void ZRFastForward::OnDestroy() {
  if (_hasChangedSpeed) Time::SetScale(1);
}

void ZRFastForward::FollowFingers() {
  const Ref<BraskInputManager> input = BraskInputManager::Instance();
  input->FingerDown.Add(this, [this] { ChangeSpeedTo(maxSpeed); });
  input->FingerUp.Add(this, [this] { ChangeSpeedTo(1); });
}

void ZRFastForward::LeaveFingers() {
  const Ref<BraskInputManager> input = BraskInputManager::Instance();
  RemoveAll(this, input->FingerDown, input->FingerUp);
  if (_hasChangedSpeed) ChangeSpeedTo(1);
}

void ZRFastForward::ChangeSpeedTo(float speed) {
  _hasChangedSpeed = true;
  // The old tween goes first, so two never write the scale together. The new one starts from the
  // current scale: a finger lifted at 1.5 eases down from 1.5.
  _change.Kill();
  _change =
      tween::Float(this, Time::Scale(), speed, tweenTime, Time::SetScale).SetEase(Ease::InOutQuad);
}

}  // namespace quillmoor
