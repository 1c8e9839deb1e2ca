/*
 * Moves content by changing its anchored position, with the limits worked out anew by `Axis` at
 * each use. Drag events place the content directly, while the wheel only adds to `velocity`.
 * `LateUpdate` then either measures the speed of a drag or lets the content coast, and afterwards
 * refreshes the handle and tells listeners if anything changed. Both steps share `velocity`, which
 * is how a released drag carries on.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

constexpr float kWheelSpeed = 420;     // Canvas units a second, for each notch.
constexpr float kSpeedSmoothing = 14;  // How quickly a drag's speed follows the finger.
constexpr float kShortestHandle = 0.1f;

}  // namespace

ENGINE_DESCRIBE(ScrollView) {
  ENGINE_FIELDS(content, viewport, horizontal, vertical, movement, inertia, decelerationRate,
                elasticity, onValueChanged);
  type.Field("handle", &Self::_handle).Field("bar", &Self::_bar);
}

// Needs `content` to be set; the callers check it first.
Ref<RectTransform> ScrollView::View() const {
  return viewport ? viewport : RectOf(content->Parent());
}

ScrollAxis ScrollView::Axis(int axis) const {
  // In the space of the content's parent, in which its anchored position moves.
  const Ref<Transform> space = content->Parent();
  const Ref<RectTransform> view = View();
  Rect shown = view->LocalRect();
  if (view != space) {
    const auto corners = view->WorldCorners();
    shown = Rect::FromMinMax(space->InverseTransformPoint(corners[0]),
                             space->InverseTransformPoint(corners[2]));
  }
  const float pivot = content->Pivot()[axis];
  const float viewSize = shown.Size()[axis];
  // Content smaller than the view counts as being as large as the view. Then `low` equals `high`,
  // and the pivot alone decides where it rests.
  const float size = std::max(content->Size()[axis] * content->LocalScale()[axis], viewSize);
  // Rounded, lest the limits jitter with the position that they are worked out from.
  const float anchor = content->LocalPosition()[axis] - content->AnchoredPosition()[axis];
  // For a view from 0 to 100, content of 300 with pivot 1 and its anchor at 100, `high` is 0 + 300
  // - 100 = 200 and `low` is 0. At 0 the content's top shows, at 200 its bottom.
  const float high = std::round((shown.Min()[axis] + size * pivot - anchor) * 64) / 64;
  return {
      .low = high - (size - viewSize), .high = high, .viewSize = viewSize, .movement = movement};
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 normalized(0, 1);
  for (int axis = 0; content && axis < 2; ++axis) {
    const ScrollAxis range = Axis(axis);
    // An axis without room to scroll keeps its default, left or top, which also avoids a division
    // by zero.
    if (range.high <= range.low) continue;
    normalized[axis] = (range.high - content->AnchoredPosition()[axis]) / (range.high - range.low);
  }
  return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (int axis = 0; axis < 2; ++axis) SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
  if (!content) return;
  // Pending layout would change the sizes that the limits depend on.
  Layout::RebuildPending();
  const ScrollAxis range = Axis(axis);
  Vec2 at = content->AnchoredPosition();
  at[axis] = LerpUnclamped(range.high, range.low, position);
  content->SetAnchoredPosition(at);
  velocity[axis] = 0;
}

// A finger put down on coasting content catches it, before the press has become a drag.
void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const auto point =
      content ? View()->ScreenToLocalPoint(event.position - event.delta) : std::nullopt;
  // The first finger keeps the drag; a second one is ignored.
  if (!point || IsDragging()) return;
  _dragPointer = event.pointerId;
  _dragStart = *point;
  _contentAtDragStart = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_dragPointer != event.pointerId || !content) return;
  const auto point = View()->ScreenToLocalPoint(event.position);
  if (!point) return;
  // Measured from the start of the drag rather than summed from moves, so the resistance of
  // `Pulled` does not build up and the content returns with the finger.
  const Vec2 wanted = _contentAtDragStart + *point - _dragStart;
  Vec2 at = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis)) at[axis] = Axis(axis).Pulled(wanted[axis]);
  }
  content->SetAnchoredPosition(at);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_dragPointer == event.pointerId) _dragPointer.reset();
  if (!inertia) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (vertical) velocity.y -= event.scroll.y * kWheelSpeed;
  // In a view that scrolls only sideways, the ordinary wheel moves it sideways too.
  if (horizontal) velocity.x += ((vertical ? 0 : event.scroll.y) - event.scroll.x) * kWheelSpeed;
}

void ScrollView::LateUpdate() {
  const float deltaTime = Time::UnscaledDeltaTime();
  // The speed below is divided by this time.
  if (!content || deltaTime <= 0) return;
  Layout::RebuildPending();
  if (IsDragging()) {
    const Vec2 speed = (content->AnchoredPosition() - _lastPosition) / deltaTime;
    // Blends in part of the measured speed, about 0.23 of the difference at 60 frames a second. A
    // finger that rests before it lifts therefore loses its speed and does not fling the content.
    velocity = Lerp(velocity, speed, deltaTime * kSpeedSmoothing);
  } else {
    Coast(deltaTime);
  }
  const Vec4 sizes(content->Size(), View()->Size());
  // `OnDisable` clears `_lastSizes`, so a view with any size passes this check once when it is
  // back on, and shows its handle.
  if (content->AnchoredPosition() == _lastPosition && sizes == _lastSizes) return;
  _lastPosition = content->AnchoredPosition();
  _lastSizes = sizes;
  ShowHandle();
  onValueChanged(NormalizedPosition());
}

void ScrollView::OnDisable() {
  _dragPointer.reset();
  StopMovement();
  // A view that is switched off does not scroll, so it shows no handle until it is back on.
  _lastSizes = {};
  if (_handle) _handle->sceneObject->SetActive(false);
  if (_bar) _bar->SetActive(false);
}

void ScrollView::Coast(float deltaTime) {
  Vec2 at = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    at[axis] = Axis(axis).Coast(at[axis], velocity[axis], decelerationRate, elasticity, deltaTime);
  }
  content->SetAnchoredPosition(at);
}

void ScrollView::ShowHandle() {
  if (!_handle) return;
  const int axis = vertical ? 1 : 0;
  const ScrollAxis range = Axis(axis);
  const bool scrolls = range.high > range.low;
  _handle->sceneObject->SetActive(scrolls);
  if (_bar) _bar->SetActive(scrolls);
  if (!scrolls) return;
  const float length =
      std::max(kShortestHandle, range.viewSize / (range.viewSize + range.high - range.low));
  Vec2 min(0), max(1);
  min[axis] = Clamp01(NormalizedPosition()[axis]) * (1 - length);
  max[axis] = min[axis] + length;
  _handle->SetAnchors(min, max);
}

}  // namespace engine
