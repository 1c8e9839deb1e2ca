/*
 * Polls the music state of other apps every updateDelay seconds, and once more shortly after the
 * game returns from the background. Check is the meeting point of both routines: it reports a
 * change through one event and each completed poll through another.
 */
#include "game/audio/IPodPlayerEventsHandler.h"

#include "engine/reflect/Describe.h"
#include "platform/device/Device.h"

namespace quillmoor {
namespace {

constexpr float kSecondsAfterResume = 2;

}  // namespace

ENGINE_DESCRIBE(IPodPlayerEventsHandler) { ENGINE_FIELDS(updateDelay); }

Ref<IPodPlayerEventsHandler> IPodPlayerEventsHandler::Instance() {
  if (instance) return instance;
  return SceneObject::Create("IPodPlayerEventsHandler")->AddComponent<IPodPlayerEventsHandler>();
}

void IPodPlayerEventsHandler::Awake() {
  if (instance || !platform::Device::Profile().IsApple()) return Destroy(sceneObject);
  instance = this;
  sceneObject->KeepAcrossScenes();
}

void IPodPlayerEventsHandler::Start() {
  // A duplicate that Awake has rejected must not start a second polling loop.
  if (instance.Get() == this) StartRoutine(CheckRegularly());
}

void IPodPlayerEventsHandler::OnApplicationPause(bool paused) {
  if (paused) return;
  // Resuming again within the delay restarts the wait instead of adding another check.
  _delayedCheck.Stop();
  _delayedCheck = StartRoutine(CheckIPodStateAfterDelay());
}

Routine IPodPlayerEventsHandler::CheckRegularly() {
  while (true) {
    Check();
    co_await Seconds(updateDelay);
  }
}

Routine IPodPlayerEventsHandler::CheckIPodStateAfterDelay() {
  co_await Seconds(kSecondsAfterResume);
  Check();
}

void IPodPlayerEventsHandler::Check() {
  const bool playing = IPodPlayerEventsBinding::IsIPodPlaying();
  // The new state is stored before the event is raised, so listeners that ask IsIPodPlaying see
  // the new value.
  if (std::exchange(isIPodPlaying, playing) != playing) OnIPodPlayStateChanged(playing);
  OnIPodPlayStatusChecked();
}

}  // namespace quillmoor
