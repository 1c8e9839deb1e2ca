/*
 * Turns engine callbacks into the events of an app behaviour. The constructor adds a component to
 * the scene object and points its `Me` at the behaviour; the frame, pause and message callbacks
 * lock `Me` and drop the call when nothing is there.
 */
#include "sdk/common/executor/engine/CommonAppBehavior.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace sdk {

void CommonAppBehavior::Pause() {
  // The flag flips before the event is raised, so a repeated pause is silent and a handler already
  // sees `IsPaused()` as true.
  if (!std::exchange(_paused, true)) OnPause();
}

void CommonAppBehavior::Resume() {
  if (std::exchange(_paused, false)) OnResume();
}

EngineCommonAppBehavior::EngineCommonAppBehavior(engine::Ref<engine::SceneObject> sceneObject) {
  sceneObject->AddComponent<EngineThreadComponent>()->Me = this;
}

ENGINE_DESCRIBE(EngineThreadComponent) { ENGINE_METHODS(ReceiveNativeMessage); }

void EngineThreadComponent::Awake() { sceneObject->KeepAcrossScenes(); }

void EngineThreadComponent::Update() {
  if (const auto me = Me.Lock()) me->OnUpdate();
}

void EngineThreadComponent::LateUpdate() {
  if (const auto me = Me.Lock()) me->OnLateUpdate();
}

void EngineThreadComponent::FixedUpdate() {
  if (const auto me = Me.Lock()) me->OnFixedUpdate();
}

void EngineThreadComponent::OnApplicationPause(bool paused) {
  if (const auto me = Me.Lock()) paused ? me->Pause() : me->Resume();
}

void EngineThreadComponent::ReceiveNativeMessage(std::string message) {
  if (const auto me = Me.Lock()) me->OnNativeMessage(message);
}

}  // namespace sdk
