/*
 * Turns pointer events into the down, up and tap calls. A press stores its time and the object's
 * viewport position, the release is judged against both, and a click taps without that check. Each
 * handler makes its own calls first and then, with `propagate` set, sends the event to the next
 * object in the raycast. The gesture receiver takes no pointer events: it tests taps from the
 * input manager against a collider.
 */
#include "game/ui/hud/input/TapReceiver.h"

#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/window/Screen.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(TapReceiver) {
  ENGINE_FIELDS(maxDownTime, maxPercentagePixelsMove, typeOfValidation, scrollDirection, propagate,
                OnDown, OnUp, OnTap, appliedCamera);
}

Vec2 TapReceiver::ViewportPosition() const {
  const Ref<Camera> camera = appliedCamera ? appliedCamera : Camera::Main();
  return camera ? Vec2(camera->WorldToViewportPoint(transform->Position()))
                : Vec2(transform->Position()) / Vec2(Screen::Size());
}

void TapReceiver::OnPointerDown(const PointerEvent& event) {
  _time = Time::UnscaledNow();
  state = TapState::POTENTIAL_TAP;
  initTouchPosition = ViewportPosition();
  OnDown();
  if (const auto next = ObjectBeneath(event)) EventSystem::SendPointerDown(next, event);
}

void TapReceiver::OnPointerUp(const PointerEvent& event) {
  state = TapState::IDLE;
  OnUp();
  if (IsValidTap()) DoTap();
  if (const auto next = ObjectBeneath(event)) EventSystem::SendPointerUp(next, event);
}

void TapReceiver::OnPointerClick(const PointerEvent& event) {
  DoTap();
  if (const auto next = ObjectBeneath(event)) EventSystem::SendPointerClick(next, event);
}

bool TapReceiver::IsValidTap() const {
  const bool wasShort = Time::UnscaledNow() - _time < maxDownTime;
  const Vec2 moved = glm::abs(ViewportPosition() - initTouchPosition);
  const float aspect = appliedCamera ? appliedCamera->Aspect() : Screen::Aspect();
  // The aspect makes both limits the same length on screen. With a limit of 0.1 on a view of 1000
  // by 2000 pixels, the vertical one is 0.1 * 0.5 = 0.05 of the height, and either way that is 100
  // pixels.
  const bool stayed = scrollDirection == Direction::VERTICAL
                          ? moved.y < maxPercentagePixelsMove * aspect
                          : moved.x < maxPercentagePixelsMove;
  switch (typeOfValidation) {
    case TypeOfBehavoir::TIME:
      return wasShort;
    case TypeOfBehavoir::PIXELS:
      return stayed;
    case TypeOfBehavoir::MIX:
      return wasShort && stayed;
    default:
      return true;
  }
}

Ref<SceneObject> TapReceiver::ObjectBeneath(const PointerEvent& event) const {
  if (!propagate) return nullptr;
  const auto hits = EventSystem::RaycastAll(event.position);
  const auto own = std::ranges::find(hits, sceneObject);
  // The difference is 0 when this object was not hit and 1 when it is the last hit, so `own + 1`
  // is read only where a further hit exists.
  return hits.end() - own > 1 ? *(own + 1) : nullptr;
}

ENGINE_DESCRIBE(TapGestureReceiver) { ENGINE_FIELDS(colliderToApply, OnTap); }

void TapGestureReceiver::Awake() {
  if (!colliderToApply) colliderToApply = GetComponent<Collider>();
  BraskInputManager::Instance()->Tap.Add(this, &Self::HandleTap);
}

void TapGestureReceiver::HandleTap(const InputEventArgs& args) {
  // The point is tested at depth 0, so bounds that do not reach z = 0 never contain it.
  if (colliderToApply && colliderToApply->GetBounds().Contains({args.gesture.Position, 0})) OnTap();
}

}  // namespace quillmoor
