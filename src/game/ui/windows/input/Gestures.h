#pragma once

#include "game/Game.h"

namespace engine {
struct Touch;
}  // namespace engine

namespace quillmoor {

/// One finger from its press to its release. Events share it, so it always tells where the finger
/// is now. Positions are screen pixels.
struct Finger {
  int Index = 0;
  bool IsDown = false;
  Vec2 StartPosition{}, Position{}, DeltaPosition{};
  float StartTime = 0;
};

enum class FingerPhase { Down, Hover, Stationary, Move, Up };

struct FingerEvent {
  FingerPhase Phase = FingerPhase::Down;
  Shared<quillmoor::Finger> Finger;
  Vec2 Position{};
  Ref<SceneObject> Selection;  ///< The object of the collider under the finger.
};

enum class GestureKind { Tap, Drag, Swipe, Pinch, LongPress, Shape, Twist };
enum class GesturePhase { Started, Updated, Ended };

struct Gesture {
  GestureKind Kind = GestureKind::Tap;
  GesturePhase Phase = GesturePhase::Ended;  ///< Drags and pinches go through all three.
  Shared<quillmoor::Finger> Finger;
  Vec2 Position{}, StartPosition{}, DeltaMove{};
  float Delta = 0;  ///< Of a pinch: the change in the gap between the fingers.
  Ref<SceneObject> Selection, StartSelection;

  Vec2 TotalMove() const { return Position - StartPosition; }
};

/// Finds the object under a screen point.
struct ScreenRaycaster {
  std::vector<Ref<Camera>> Cameras;  ///< Asked in order; when none is left, the main camera.
  LayerMask IgnoreLayerMask = LayerMask::None();

  /// A canvas graphic hides the colliders behind it.
  Ref<SceneObject> Pick(Vec2 screenPoint) const;
};

/// Turns the frame's touches into finger events and gestures.
class GestureRecognizer {
 public:
  Event<const FingerEvent&> OnFingerEvent;
  Event<const Gesture&> OnGesture;

  void Update(const ScreenRaycaster& raycaster);

 private:
  struct Track {
    Shared<Finger> finger;
    Ref<SceneObject> startSelection;
    bool dragging = false;
    bool longPressed = false;
  };

  void Follow(const Touch& touch, Ref<SceneObject> selection);
  void Recognize(Track& track, Ref<SceneObject> selection);
  void RecognizePinch();

  OrderedMap<int, Track> _tracks;
  std::optional<Gesture> _pinch;
  float _pinchGap = 0;
  Vec2 _hoverPosition{};
};

}  // namespace quillmoor
