/*
 * Follows each finger from press to release and tells drags, swipes, taps, long presses and
 * pinches apart. For each touch, Update picks the object under it and Follow brings its track up
 * to date and sends the finger event; Recognize then judges that track by distance and time since
 * the press. Pinches are judged once all touches have been followed, because they need the new
 * positions of both fingers. Deltas run from one Update to the next.
 */
#include "game/ui/windows/input/Gestures.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/window/Screen.h"

namespace quillmoor {
namespace {

constexpr float kLongPressSeconds = 1;
constexpr float kSwipeSeconds = 0.4f;

/// How far a finger may stray and still tap.
float MoveTolerance() { return Screen::Height() / 120.f; }

}  // namespace

// Canvas hits are tried first, then the cameras in order; the first hit wins, and nothing hit
// gives null.
Ref<SceneObject> ScreenRaycaster::Pick(Vec2 screenPoint) const {
  for (const auto& object : EventSystem::RaycastAll(screenPoint)) {
    if (!IgnoreLayerMask.Contains(object->Layer())) return object;
  }
  // The filter works on a copy, so a camera that is only disabled for now is asked again once it
  // is back.
  std::vector<Ref<Camera>> cameras = Cameras;
  std::erase_if(cameras,
                [](Ref<Camera> camera) { return !camera || !camera->IsActiveAndEnabled(); });
  if (const auto main = Camera::Main(); main && cameras.empty()) cameras.push_back(main);
  // A camera finds only what it draws: the level's character stands in the world beside the
  // board, where the board camera's rays would otherwise find it under the board's first column.
  for (const auto& camera : cameras) {
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), kInfinity,
                                      camera->cullingMask & ~IgnoreLayerMask);
    if (hit) return hit->collider->sceneObject;
  }
  return nullptr;
}

void GestureRecognizer::Update(const ScreenRaycaster& raycaster) {
  for (const Touch& touch : std::vector(Input::Touches()))
    Follow(touch, raycaster.Pick(touch.position));
  RecognizePinch();
  // Lifted fingers leave only now, so when one of three goes up, the other two start a pinch at
  // the next update.
  _tracks.EraseIf([](const auto& entry) { return !entry.second.finger->IsDown; });

  const Vec2 pointer = Input::PointerPosition();
  // The exchange comes first, so the position is kept current even while fingers are down and no
  // hover is sent.
  if (std::exchange(_hoverPosition, pointer) != pointer && Input::Touches().empty()) {
    OnFingerEvent({FingerPhase::Hover, MakeShared<Finger>(Finger{.Position = pointer}), pointer,
                   raycaster.Pick(pointer)});
  }
}

void GestureRecognizer::Follow(const Touch& touch, Ref<SceneObject> selection) {
  // A finger whose beginning was missed starts its track where it is first seen. A repeated
  // beginning replaces the track and its shared Finger.
  const bool isNew = touch.phase == TouchPhase::Began || !_tracks.contains(touch.fingerId);
  if (isNew) {
    const Finger finger{touch.fingerId, true, touch.position,
                        touch.position, {},   Time::UnscaledNow()};
    _tracks[touch.fingerId] = {MakeShared<Finger>(finger), selection};
  }
  Track& track = _tracks.at(touch.fingerId);
  Finger& finger = *track.finger;
  finger.DeltaPosition = touch.position - std::exchange(finger.Position, touch.position);
  finger.IsDown = !touch.IsLifted();
  track.longPressed |= touch.phase == TouchPhase::Canceled;  // No tap comes of it either.

  // The order of the tests matters: a touch first seen already lifted gives Up and no Down.
  const FingerPhase phase = !finger.IsDown                   ? FingerPhase::Up
                            : isNew                          ? FingerPhase::Down
                            : finger.DeltaPosition != Vec2() ? FingerPhase::Move
                                                             : FingerPhase::Stationary;
  OnFingerEvent({phase, track.finger, touch.position, selection});
  Recognize(track, selection);
}

void GestureRecognizer::Recognize(Track& track, Ref<SceneObject> selection) {
  const Finger& finger = *track.finger;
  const auto raise = [&](GestureKind kind, GesturePhase phase) {
    OnGesture({kind, phase, track.finger, finger.Position, finger.StartPosition,
               finger.DeltaPosition, 0, selection, track.startSelection});
  };
  const float distance = Distance(finger.Position, finger.StartPosition);
  const float seconds = Time::UnscaledNow() - finger.StartTime;

  // The exchange is reached only beyond the tolerance, so a drag starts once per press. It stays a
  // drag even if the finger returns, and then no tap follows.
  if (distance > MoveTolerance() && !std::exchange(track.dragging, true)) {
    raise(GestureKind::Drag, GesturePhase::Started);
  } else if (track.dragging && finger.IsDown && finger.DeltaPosition != Vec2()) {
    raise(GestureKind::Drag, GesturePhase::Updated);
  }

  if (finger.IsDown) {
    // Raised while the finger still rests, and the flag then keeps the release from counting as a
    // tap.
    if (!track.dragging && seconds > kLongPressSeconds && !std::exchange(track.longPressed, true)) {
      raise(GestureKind::LongPress, GesturePhase::Ended);
    }
  } else if (track.dragging) {
    raise(GestureKind::Drag, GesturePhase::Ended);
    // On a screen 1920 pixels high the tolerance is 16, so a swipe must end more than 64 pixels
    // from its start in under 0.4 seconds.
    if (seconds < kSwipeSeconds && distance > 4 * MoveTolerance())
      raise(GestureKind::Swipe, GesturePhase::Ended);
  } else if (!track.longPressed) {
    raise(GestureKind::Tap, GesturePhase::Ended);
  }
}

void GestureRecognizer::RecognizePinch() {
  const bool twoFingers = _tracks.size() == 2 && _tracks.front().second.finger->IsDown &&
                          _tracks.back().second.finger->IsDown;
  if (!twoFingers) {
    if (!_pinch) return;
    _pinch->Phase = GesturePhase::Ended;
    // The pinch is cleared before the listeners run; they get its last position and delta.
    return OnGesture(*std::exchange(_pinch, std::nullopt));
  }
  const Track& first = _tracks.front().second;
  const Vec2 a = first.finger->Position, b = _tracks.back().second.finger->Position;
  const float gap = Distance(a, b);
  if (!_pinch) {
    _pinch = {GestureKind::Pinch,
              GesturePhase::Started,
              first.finger,
              (a + b) / 2.f,
              (a + b) / 2.f,
              {},
              0,
              first.startSelection,
              first.startSelection};
  } else if (gap != _pinchGap) {
    _pinch->Phase = GesturePhase::Updated;
    _pinch->Position = (a + b) / 2.f;
    // A gap that grows from 200 to 230 pixels gives 30. StartPosition stays at the first midpoint,
    // and fingers moving with an equal gap raise nothing.
    _pinch->Delta = gap - _pinchGap;
  } else {
    return;
  }
  _pinchGap = gap;
  OnGesture(*_pinch);
}

}  // namespace quillmoor
