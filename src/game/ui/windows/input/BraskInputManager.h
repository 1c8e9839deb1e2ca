#pragma once

#include "game/startup/boot/Singleton.h"
#include "game/ui/windows/input/Gestures.h"

namespace quillmoor {

struct InputEventArgs {
  Gesture gesture;
};
struct InputFingerEventArgs {
  FingerEvent fingerEvent;
};
struct UIInputEventArgs {
  Ref<SceneObject> sender, target;
  Vec2 dragDelta{};
};
struct TouchesEnabledEventArgs {
  bool enabled = false;
};

/// Decides which touches reach the game world. It lasts across scenes, so a scene that adds a
/// camera or ignores a layer undoes that when it leaves.
class BraskInputManager : public Singleton<BraskInputManager> {
  ENGINE_TYPE(BraskInputManager, Singleton<BraskInputManager>)

 public:
  using GestureEvent = Event<const InputEventArgs&>;
  using TouchEvent = Event<const InputFingerEventArgs&>;
  using InterfaceEvent = Event<const UIInputEventArgs&>;

  GestureEvent Tap, Drag, Pinch, Swipe, LongPress, CustomGesture;
  InterfaceEvent UIClick, UIPress, UIDoubleClick, UIPressEnded, UIDrag, UIDragEnd, UIDrop;
  Event<const TouchesEnabledEventArgs&> ToggleTouchesEnabled;
  TouchEvent FingerDown, FingerHover, FingerStationary, FingerMove, FingerUp;
  /// The same, also while touches are switched off.
  TouchEvent FingerDownUnblocked, FingerHoverUnblocked, FingerStationaryUnblocked,
      FingerMoveUnblocked, FingerUpUnblocked;

  ScreenRaycaster raycaster;
  bool avoidTouchesInScene = false;
  bool enableMultiTouch = true;
  bool NotifyNullTap = true;

  void Init();
  bool touchesEnabled() const { return _enableTouches; }
  void EnableTouches(bool enable);
  void EnableTouchesInScene() { avoidTouchesInScene = false; }

  /// Interface elements report here; world taps are then held back for a moment.
  void UIOnClick(const UIInputEventArgs& args) { Forward(UIClick, args); }
  void UIOnDoubleClick(const UIInputEventArgs& args) { Forward(UIDoubleClick, args); }
  void UIOnPress(const UIInputEventArgs& args) { Forward(UIPress, args); }
  void UIOnPressEnded(const UIInputEventArgs& args) { Forward(UIPressEnded, args); }
  void UIOnDragEnd(const UIInputEventArgs& args) { Forward(UIDragEnd, args); }
  void UIOnDrop(const UIInputEventArgs& args) { Forward(UIDrop, args); }
  void UIOnDrag(const UIInputEventArgs& args);

  void AddNewLayerToIgnore(int layer);
  /// Flips the layer's bit.
  void RemoveLayerToIgnore(int layer);
  void AddNewCameraForRaycast(Ref<Camera> camera);
  void RemoveCameraForRaycast(Ref<Camera> camera);
  void RemoveCameraForRaycast(std::string_view tag);
  void CleanNullCameras();
  void SimulateFingerUp(const InputFingerEventArgs& args) { FingerUp(args); }

 protected:
  void Awake() override;
  void Update() override { _recognizer.Update(raycaster); }

 private:
  void Forward(const InterfaceEvent& event, const UIInputEventArgs& args);
  void OnFingerEvent(const FingerEvent& event);
  void OnGesture(const Gesture& gesture);

  GestureRecognizer _recognizer;
  bool _enableTouches = true;
  bool _init = false;
};

}  // namespace quillmoor
