#pragma once

#include "engine/scene/CallList.h"
#include "engine/ui/canvas/UiComponent.h"
#include "engine/ui/controls/ScrollAxis.h"
#include "engine/ui/events/PointerEvent.h"

namespace engine {

/// Moves `content` within `viewport` by drag, inertia and wheel. Content that is smaller than the
/// view rests where its pivot says.
class ScrollView : public UiComponent, public IDragHandler, public IScrollHandler {
  ENGINE_TYPE(ScrollView, UiComponent)

 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  ///< The content's parent when empty.
  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  bool inertia = true;
  float decelerationRate = 0.135f;  ///< The part of the speed that is left after a second.
  float elasticity = 0.1f;
  Vec2 velocity{};  ///< Canvas units a second.
  /// With the normalised position, after any frame in which it or the sizes changed.
  CallList<Vec2> onValueChanged;

  /// (0, 0) shows the content's bottom left, (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetNormalizedPosition(int axis, float position);
  void StopMovement() { velocity = {}; }
  bool IsDragging() const { return _dragPointer.has_value(); }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Ref<RectTransform> View() const;
  ScrollAxis Axis(int axis) const;
  void Coast(float deltaTime);
  void ShowHandle();

  Ref<RectTransform> _handle;  ///< Shows the visible part, within its parent.
  Ref<SceneObject> _bar;  ///< The handle's track; shown, as the handle is, only while it scrolls.
  std::optional<int> _dragPointer;
  Vec2 _dragStart{};
  Vec2 _contentAtDragStart{};
  Vec2 _lastPosition{};
  Vec4 _lastSizes{};
};

}  // namespace engine
