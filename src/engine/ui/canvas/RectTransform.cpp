/*
 * Derives a rectangle's size and local position from its anchors, pivot, offset and size delta,
 * relative to the parent's rectangle. Changes that can affect the size end in `OnFieldsChanged`,
 * which marks the transform as moved and announces a new size down the hierarchy; a new anchored
 * position only marks it as moved. `Resolve` computes the local position from the fields, and
 * `OnLocalPositionSet` does the reverse. Screen points become rays, which are then met with the
 * rectangle's plane.
 */
#include "engine/ui/canvas/RectTransform.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/typography/Alignment.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Insets.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

// Fractions of the parent's rectangle, from 0 at its left and bottom to 1 at its right and top.
struct Anchors {
  Vec2 min, max;
};

// Alignment names come first and put both anchors on one point. A stretch name spreads them:
// "stretch-top" spans the full width along the top edge. An unknown name throws.
Anchors AnchorsNamed(const std::string& name) {
  static constexpr std::pair<std::string_view, Anchors> kStretches[] = {
      {"stretch", {{0, 0}, {1, 1}}},         {"stretch-top", {{0, 1}, {1, 1}}},
      {"stretch-x", {{0, 0.5f}, {1, 0.5f}}}, {"stretch-bottom", {{0, 0}, {1, 0}}},
      {"stretch-left", {{0, 0}, {0, 1}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
      {"stretch-right", {{1, 0}, {1, 1}}}};
  if (const auto alignment = Alignment::Parse(name)) return {alignment->point, alignment->point};
  for (const auto& [known, anchors] : kStretches) {
    if (known == name) return anchors;
  }
  throw std::invalid_argument("unknown anchor \"" + name + "\"");
}

}  // namespace

ENGINE_DESCRIBE(RectTransform) {
  type.Field("anchorMin", &Self::_anchorMin).Field("anchorMax", &Self::_anchorMax);
  type.Field("pivot", &Self::_pivot);
  type.Field("at", &Self::_anchoredPosition).Field("size", &Self::_sizeDelta);
  // Reading either alias gives a fixed value, not the current state, which is in the fields above.
  type.Alias("anchor", [](Self&) { return std::string("center"); }, &Self::SetAnchorPreset);
  type.Alias("margin", [](Self&) { return Insets{}; }, &Self::SetMargin);
  type.Alias("anchoredPosition", &Self::AnchoredPosition, &Self::SetAnchoredPosition);
  type.Alias("sizeDelta", &Self::SizeDelta, &Self::SetSizeDelta);
}

Ref<RectTransform> RectOf(Ref<SceneNode> node) {
  return node.IsReadable() ? node->transform.As<RectTransform>() : nullptr;
}

Ref<RectTransform> RectTransform::Create(std::string name, Ref<Transform> parent) {
  return RectOf(SceneObject::Create(std::move(name), parent, StaticType()));
}

// With a size delta of 100, a pivot of 0.5 and no offset, this is -50 and `OffsetMax` is 50.
Vec2 RectTransform::OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
Vec2 RectTransform::OffsetMax() const { return OffsetMin() + _sizeDelta; }
void RectTransform::SetAnchorMin(Vec2 anchor) { Assign(_anchorMin, anchor); }
void RectTransform::SetAnchorMax(Vec2 anchor) { Assign(_anchorMax, anchor); }
void RectTransform::SetPivot(Vec2 pivot) { Assign(_pivot, pivot); }
void RectTransform::SetSizeDelta(Vec2 delta) { Assign(_sizeDelta, delta); }

// The size does not depend on the position, so no resize is announced.
void RectTransform::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(_anchoredPosition, position) != position) MarkMoved();
}

// Sets both before notifying once, so that no size from a half-changed pair is announced.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  _anchorMin = min;
  _anchorMax = max;
  OnFieldsChanged();
}

// Keeps the upper right corner in place. With a pivot of 0.25, a shift of 10 moves the position by
// 7.5 and takes 10 off the size: the low corner moves 7.5 + 2.5, the high one 7.5 - 7.5.
void RectTransform::SetOffsetMin(Vec2 offset) {
  const Vec2 shift = offset - OffsetMin();
  SetAnchoredPosition(_anchoredPosition + shift * (1.f - _pivot));
  SetSizeDelta(_sizeDelta - shift);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  const Vec2 shift = offset - OffsetMax();
  SetAnchoredPosition(_anchoredPosition + shift * _pivot);
  SetSizeDelta(_sizeDelta + shift);
}

// The parent counts only where the anchors are apart. In a parent 400 wide, anchors 0 and 1 with a
// delta of -20 give 380. Without a parent rectangle the delta is the whole size.
Vec2 RectTransform::Size() const {
  const RectTransform* parent = _anchorMin == _anchorMax ? nullptr : ParentRect();
  return parent ? parent->Size() * (_anchorMax - _anchorMin) + _sizeDelta : _sizeDelta;
}

// Takes off the part that the anchors supply: to be 300 wide when stretched over 400, the delta
// becomes -100.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - (Size() - _sizeDelta)); }

void RectTransform::SetSize(int axis, float size) {
  Vec2 delta = _sizeDelta;
  delta[axis] = size - (Size() - _sizeDelta)[axis];
  SetSizeDelta(delta);
}

void RectTransform::FillParent() {
  SetAnchors(Vec2(0), Vec2(1));
  SetAnchoredPosition({});
  SetSizeDelta({});
}

void RectTransform::PlaceAlongAxis(int axis, float inset, float size) {
  _anchorMin[axis] = _anchorMax[axis] = axis == 0 ? 0 : 1;
  _sizeDelta[axis] = size;
  // The position is the pivot's, and y runs upwards from the top edge: an inset of 10 and a size
  // of 50 with a pivot of 0.5 give -35.
  _anchoredPosition[axis] = axis == 0 ? inset + size * _pivot.x : -inset - size * (1 - _pivot.y);
  OnFieldsChanged();
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  // The origin is the pivot: a width of 100 with a pivot of 0.25 runs from -25 to 75.
  return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Vec2 min = LocalRect().Min();
  const Vec2 max = LocalRect().Max();
  return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}),
          TransformPoint({max.x, max.y, 0}), TransformPoint({max.x, min.y, 0})};
}

Vec3 RectTransform::WorldCenter() const { return TransformPoint(Vec3(LocalRect().Center(), 0)); }

Ref<Camera> RectTransform::CanvasCamera() const {
  const Ref<Canvas> canvas = Canvas::RootOf(*this);
  return canvas ? canvas->GetCamera() : nullptr;
}

Rect RectTransform::ScreenRect() const {
  const Ref<Camera> camera = CanvasCamera();
  // Starts inside out, so that the first corner sets both bounds.
  Vec2 min(kInfinity), max(-kInfinity);
  for (const Vec3 corner : WorldCorners()) {
    const Vec2 point = WorldToScreenPoint(camera, corner);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::FromMinMax(min, max);
}

std::optional<Vec3> RectTransform::ScreenToWorldPoint(Vec2 screenPoint, Ref<Camera> camera) const {
  const auto point = ScreenToLocalPoint(screenPoint, camera);
  return point ? std::optional(TransformPoint(Vec3(*point, 0))) : std::nullopt;
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screenPoint, Ref<Camera> camera) const {
  return RayToLocalPoint(ScreenPointToRay(camera, screenPoint));
}

std::optional<Vec3> RectTransform::ScreenToWorldPoint(Vec2 screenPoint) const {
  return ScreenToWorldPoint(screenPoint, CanvasCamera());
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screenPoint) const {
  return ScreenToLocalPoint(screenPoint, CanvasCamera());
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  const auto point = ScreenToLocalPoint(screenPoint);
  return point && LocalRect().Contains(*point);
}

std::optional<Vec2> RectTransform::RayToLocalPoint(const Ray& ray) const {
  // Solves origin + x * right + y * up = a point of the ray.
  const Mat4& world = LocalToWorld();
  // Each cross product is perpendicular to the ray and to one side, so a dot product with it
  // leaves only the other side's coordinate. The determinant is zero when the ray runs along the
  // plane or a side has no length.
  const Vec3 acrossUp = glm::cross(ray.direction, Vec3(world[1]));
  const Vec3 acrossRight = glm::cross(Vec3(world[0]), ray.direction);
  const float determinant = glm::dot(Vec3(world[0]), acrossUp);
  if (determinant == 0) return std::nullopt;
  const Vec3 offset = ray.origin - Vec3(world[3]);
  return Vec2(glm::dot(offset, acrossUp), glm::dot(offset, acrossRight)) / determinant;
}

Ray RectTransform::ScreenPointToRay(Ref<Camera> camera, Vec2 screenPoint) {
  // On an overlay canvas world units are screen pixels, so the ray starts at the point itself and
  // runs straight forward.
  return camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0), kForward};
}

Vec2 RectTransform::WorldToScreenPoint(Ref<Camera> camera, Vec3 worldPoint) {
  return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

void RectTransform::ReadFrom(const Json& json, ReadContext& context) {
  Base::ReadFrom(json, context);
  // Inheritance merges members in no useful order, so the precedence is settled here.
  const auto readAgain = [&](std::string_view name, auto& value) {
    if (json.Contains(name)) context.Read(json[name], value);
    return json.Contains(name);
  };
  Insets margin;
  // The "anchor" preset also sets the pivot and both anchors, so explicit values are read again to
  // win over it. The margin has to come last, since it is worked out from the final anchors and
  // pivot.
  readAgain("pivot", _pivot);
  readAgain("anchorMin", _anchorMin);
  const bool hasAnchors = readAgain("anchorMax", _anchorMax) || json.Contains("anchor");
  // The margin is read first in the condition, so it is never skipped. Anchors without a margin
  // apply a zero one, which makes a stretched axis fill the span between its anchors.
  if (readAgain("margin", margin) || hasAnchors) SetMargin(margin);
}

void RectTransform::SetAnchorPreset(const std::string& name) {
  const Anchors anchors = AnchorsNamed(name);
  _anchorMin = anchors.min;
  _anchorMax = anchors.max;
  // The pivot goes to the middle of the anchors: "stretch-top" gives (0.5, 1).
  _pivot = (anchors.min + anchors.max) / 2.f;
}

void RectTransform::SetMargin(const Insets& margin) {
  for (int axis = 0; axis < 2; ++axis) {
    // An axis whose anchors meet has no span to inset, so it keeps its size and position. On a
    // stretched one, margins of 10 and 30 with a pivot of 0.5 give a delta of -40 and a position
    // of -10, which puts the corners at 10 and -30.
    if (_anchorMin[axis] == _anchorMax[axis]) continue;
    _sizeDelta[axis] = -margin.Total()[axis];
    _anchoredPosition[axis] = margin.Low()[axis] + _sizeDelta[axis] * _pivot[axis];
  }
}

// A new pivot may move the rectangle without resizing it, so the move is marked in any case.
void RectTransform::OnFieldsChanged() {
  MarkMoved();
  AnnounceResize();
}

void RectTransform::OnEnable() {
  // Records the size as already announced, so that `OnResized` follows only from later changes.
  _announcedSize = Size();
  Layout::MarkDirty(this);
}

void RectTransform::OnDisable() { Layout::MarkDirty(this); }
void RectTransform::OnParentChanged() { AnnounceResize(); }

void RectTransform::Resolve() const {
  const Vec2 position = AnchorPoint() + _anchoredPosition;
  _localPosition.x = position.x;
  _localPosition.y = position.y;
}

// Keeps the anchors and size and puts the whole change into the anchored position.
void RectTransform::OnLocalPositionSet() {
  _anchoredPosition = Vec2(_localPosition) - AnchorPoint();
}

void RectTransform::Assign(Vec2& field, Vec2 value) {
  if (std::exchange(field, value) != value) OnFieldsChanged();
}

void RectTransform::AnnounceResize() {
  if (!sceneObject->ActiveInHierarchy()) return;
  const Vec2 size = Size();
  // The new size is stored before anyone is told, so a handler that leads back here with the same
  // size goes no further. An unchanged size also ends the descent, since the children's sizes
  // depend on this one alone.
  if (std::exchange(_announcedSize, size) == size) return;
  Layout::MarkDirty(this);
  for (const Ref<UiComponent> component : GetComponents<UiComponent>()) {
    // Checked at each step, as an earlier handler may have disabled or destroyed the component.
    if (component && component->IsActiveAndEnabled()) component->OnResized();
  }
  for (const Ref<Transform> child : Children()) {
    // A plain transform ends the descent: a rectangle under it has no parent rectangle to take a
    // size from.
    if (const Ref<RectTransform> rect = child.As<RectTransform>()) rect->AnnounceResize();
  }
}

const RectTransform* RectTransform::ParentRect() const {
  return dynamic_cast<const RectTransform*>(Parent().Peek());
}

Vec2 RectTransform::AnchorPoint() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return {};
  // Measured from the parent's pivot, which is its origin. In a parent 400 wide with a pivot of
  // 0.5, anchors 0 and 1 and an own pivot of 0.25 give 400 * (0.25 - 0.5) = -100.
  return parent->Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - parent->_pivot);
}

}  // namespace engine
