/*
 * Sorts touches between the interface and the game world and raises events for them. Each Update
 * hands the raycaster to the recognizer, which reports back through OnFingerEvent and OnGesture.
 * Finger events go out twice, once regardless of the touch switch and once subject to it; gestures
 * are also filtered by what they hit. Interface elements report separately, and their reports set
 * avoidTouchesInScene, which the gesture filter reads.
 */
#include "game/ui/windows/input/BraskInputManager.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Graphic.h"

namespace quillmoor {
namespace {

constexpr float kWorldTapPauseSeconds = 0.3f;

// The layer alone is not enough: a graphic on another layer counts as interface too. Hitting
// nothing gives false.
bool IsInterface(Ref<SceneObject> object) {
  return object && (LayerMask::Of({"UI", "Messages"}).Contains(object->Layer()) ||
                    object->GetComponent<Graphic>());
}

}  // namespace

ENGINE_DESCRIBE(BraskInputManager) {
  ENGINE_FIELDS(enableMultiTouch, NotifyNullTap);
  type.Priority(-100);
}

void BraskInputManager::Awake() {
  Base::Awake();
  sceneObject->KeepAcrossScenes();
  // Init may have been called before Awake; a second call would only log a warning.
  if (!_init) Init();
}

void BraskInputManager::Init() {
  // The handlers must be added once, or each touch would be reported twice.
  if (std::exchange(_init, true)) return Log::Warning("BraskInputManger already init. Skipping");
  Input::SetMultiTouchEnabled(enableMultiTouch);
  _recognizer.OnFingerEvent.Add(this, &BraskInputManager::OnFingerEvent);
  _recognizer.OnGesture.Add(this, &BraskInputManager::OnGesture);
}

void BraskInputManager::EnableTouches(bool enable) {
  _enableTouches = enable;
  ToggleTouchesEnabled({enable});
}

void BraskInputManager::UIOnDrag(const UIInputEventArgs& args) {
  // No timer is started here, as the drag goes on; UIOnDragEnd goes through Forward, which starts
  // it.
  avoidTouchesInScene = true;
  UIDrag(args);
}

void BraskInputManager::Forward(const InterfaceEvent& event, const UIInputEventArgs& args) {
  // Set before the event, so that its handlers already see the flag.
  avoidTouchesInScene = true;
  event(args);
  CallAfter(this, Seconds(kWorldTapPauseSeconds), [this] { EnableTouchesInScene(); });
}

void BraskInputManager::AddNewLayerToIgnore(int layer) {
  raycaster.IgnoreLayerMask.bits |= LayerMask::Only(layer).bits;
}

void BraskInputManager::RemoveLayerToIgnore(int layer) {
  // Call this only for a layer that is ignored now, since flipping a clear bit would set it.
  // Layers are not counted: after two adds, one removal is enough.
  raycaster.IgnoreLayerMask.bits ^= LayerMask::Only(layer).bits;
}

void BraskInputManager::AddNewCameraForRaycast(Ref<Camera> camera) {
  // A camera listed twice would be cast through twice.
  if (std::ranges::count(raycaster.Cameras, camera)) return;
  // Cameras destroyed with their scene are dropped whenever a new one arrives.
  CleanNullCameras();
  raycaster.Cameras.push_back(camera);
}

void BraskInputManager::RemoveCameraForRaycast(Ref<Camera> camera) {
  std::erase(raycaster.Cameras, camera);
}

void BraskInputManager::RemoveCameraForRaycast(std::string_view tag) {
  // Works only while the tagged object can still be found; otherwise the list stays as it is.
  if (const auto object = SceneObject::FindWithTag(tag))
    RemoveCameraForRaycast(object->GetComponent<Camera>());
}

void BraskInputManager::CleanNullCameras() {
  std::erase_if(raycaster.Cameras, [](Ref<Camera> camera) { return !camera; });
}

void BraskInputManager::OnFingerEvent(const FingerEvent& event) {
  // In the order of FingerPhase.
  const TouchEvent* const unblocked[] = {&FingerDownUnblocked, &FingerHoverUnblocked,
                                         &FingerStationaryUnblocked, &FingerMoveUnblocked,
                                         &FingerUpUnblocked};
  const TouchEvent* const blocked[] = {&FingerDown, &FingerHover, &FingerStationary, &FingerMove,
                                       &FingerUp};
  // The phase is the index into both tables, so a change to FingerPhase must be made in both.
  const int phase = static_cast<int>(event.Phase);
  Guarded("a finger event", [&] {
    unblocked[phase]->Raise({event});
    // Read after the unblocked event, so a handler that switches touches off there also stops this
    // one.
    if (_enableTouches) blocked[phase]->Raise({event});
  });
}

void BraskInputManager::OnGesture(const Gesture& gesture) {
  if (!_enableTouches) return;
  const bool onInterface = IsInterface(gesture.Selection);
  // A gesture that hit nothing is neither on the interface nor on the world, hence the separate
  // test.
  const bool onWorld = gesture.Selection && !onInterface;
  const auto raiseIf = [&](bool delivered, const GestureEvent& event) {
    if (delivered) Guarded("a gesture", [&] { event({gesture}); });
  };
  switch (gesture.Kind) {
    case GestureKind::Tap:
      // A tap that hit nothing goes out only if NotifyNullTap is set.
      return raiseIf(gesture.Selection && !avoidTouchesInScene ? onWorld : NotifyNullTap, Tap);
    case GestureKind::Drag:
      // The end of a drag gets through in any case, or whoever follows it would wait for ever.
      return raiseIf(!onInterface || avoidTouchesInScene || gesture.Phase == GesturePhase::Ended,
                     Drag);
    case GestureKind::Swipe:
      // Swipes, pinches and shapes must hit a world object; a long press below passes wherever it
      // lands.
      return raiseIf(onWorld, Swipe);
    case GestureKind::Pinch:
      return raiseIf(onWorld, Pinch);
    case GestureKind::Shape:
      return raiseIf(onWorld, CustomGesture);
    case GestureKind::LongPress:
      return raiseIf(true, LongPress);
    case GestureKind::Twist:
      return;
  }
}

}  // namespace quillmoor
