#pragma once

#include "engine/scene/CallList.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/Game.h"

namespace quillmoor {

/// Turns presses on an object into taps, and can refuse those that were long or scrolled it away.
class TapReceiver : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
  ENGINE_TYPE(TapReceiver, Component)

 public:
  enum class TypeOfBehavoir { NONE, TIME, PIXELS, MIX };
  enum class Direction { HORIZONTAL, VERTICAL };
  enum class TapState { IDLE, POTENTIAL_TAP, TAP };

  float maxDownTime = 1;
  float maxPercentagePixelsMove = 1;  ///< A fraction of the viewport.
  TypeOfBehavoir typeOfValidation = TypeOfBehavoir::NONE;
  Direction scrollDirection = Direction::HORIZONTAL;
  bool propagate = false;  ///< Passes each event on to the object beneath.
  TapState state = TapState::IDLE;
  CallList<> OnDown, OnUp;
  CallList<> OnTap;  ///< For a valid release, and again for a click.

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  virtual void DoTap() { OnTap(); }

 private:
  Vec2 ViewportPosition() const;
  bool IsValidTap() const;
  Ref<SceneObject> ObjectBeneath(const PointerEvent& event) const;

  Ref<Camera> appliedCamera;
  Vec2 initTouchPosition{};
  float _time = 0;
};

/// Reports the taps whose screen point lies within a collider's bounds.
class TapGestureReceiver : public Component {
  ENGINE_TYPE(TapGestureReceiver, Component)

 public:
  CallList<> OnTap;

 protected:
  void Awake() override;

 private:
  void HandleTap(const InputEventArgs& args);

  Ref<Collider> colliderToApply;
};

}  // namespace quillmoor
