/*
 * Keeps a tree of rectangles in which a parent owns its strips and decides where they lie. Each
 * rectangle stores its bottom left corner and size, and the other points are computed from those.
 * Every move or resize goes through `Place`, which passes the change down the tree, so strips
 * should be changed through their root. Debug markers are separate scene objects that have to be
 * removed explicitly.
 */
#include "game/match3/render/camera/AspectRatioRectangle.h"

#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game.h"

namespace quillmoor {

AspectRatioRectangle::AspectRatioRectangle(Color color, Vec3 center, float totalHeight,
                                           float totalWidth)
    : _color(color) {
  Place(center - Vec3(totalWidth, totalHeight, 0) / 2.f, totalHeight, totalWidth);
}

AspectRatioRectangle::AspectRatioRectangle(float aspectRatio, float orthographicSize)
    : AspectRatioRectangle(Color::White(), kZero, 2 * orthographicSize,
                           2 * orthographicSize * aspectRatio) {}

AspectRatioRectangle& AspectRatioRectangle::AddInnerRectangleTakingUpPercentageOfWidth(
    float percentage, const std::string& name, Color color) {
  // A repeated name is logged but still appended and takes up width, while lookups keep finding
  // the earlier strip.
  if (GetInnerRectangle(name)) Log::Error("Tried to re-add rectangle: {}", name);
  // Size and place are left at zero for `PlaceStrips` to fill in. The returned reference survives
  // later additions, since the vector holds pointers, but not the parent.
  auto& strip =
      *_innerRectangles.emplace_back(std::make_unique<AspectRatioRectangle>(color, kZero, 0, 0));
  strip._percentage = percentage;
  strip._name = name;
  PlaceStrips();
  return strip;
}

AspectRatioRectangle* AspectRatioRectangle::GetInnerRectangle(std::string_view name) const {
  for (const auto& strip : _innerRectangles) {
    if (strip->_name == name) return strip.get();
  }
  return nullptr;
}

void AspectRatioRectangle::Place(Vec3 bottomLeft, float height, float width) {
  _bottomLeft = bottomLeft;
  _totalHeight = height;
  _totalWidth = width;
  PlaceStrips();
}

// Each strip starts where the one before it ends. In a parent 10 wide starting at x 0, shares of
// 0.1 and 0.24 cover 0 to 1 and 1 to 3.4.
void AspectRatioRectangle::PlaceStrips() {
  Vec3 left = _bottomLeft;
  for (const auto& strip : _innerRectangles) {
    strip->Place(left, _totalHeight, strip->_percentage * _totalWidth);
    left = strip->GetBottomRight();
  }
}

void AspectRatioRectangle::UpdateTotalHeightAndWidth(float height, float width) {
  // The centre is worked out from the old size before `Place` overwrites it, so the rectangle
  // grows or shrinks evenly around it.
  Place(GetCenterPosition() - Vec3(width, height, 0) / 2.f, height, width);
}

void AspectRatioRectangle::UpdateCenterPosition(Vec3 center) {
  Place(_bottomLeft + center - GetCenterPosition(), _totalHeight, _totalWidth);
}

Vec3 AspectRatioRectangle::GetPointOnPlane(float xPercent, float yPercent) const {
  return _bottomLeft + Vec3(_totalWidth * xPercent, _totalHeight * yPercent, 0);
}

Vec2 AspectRatioRectangle::WorldToRectangleNormalizedPoint(Vec3 point) const {
  // A rectangle without width or height divides to infinity or NaN, which fails the comparisons
  // and so gives 0 as well.
  const auto inside = [](float fraction) { return fraction >= 0 && fraction <= 1 ? fraction : 0; };
  return {inside((point.x - _bottomLeft.x) / _totalWidth),
          inside((point.y - _bottomLeft.y) / _totalHeight)};
}

Vec2 AspectRatioRectangle::GetSizePercentageComparedTo(const AspectRatioRectangle& other) const {
  return {_totalWidth / other._totalWidth, _totalHeight / other._totalHeight};
}

void AspectRatioRectangle::DeviceDraw(Ref<SceneObject> requester) {
  if (!DisplayEditorDebug) return DestroyDebugRectangle();
  // Existing markers stay where they were made, even if the rectangle has moved since; they must
  // be destroyed before new ones can be drawn.
  if (!_markers.empty()) return;
  constexpr const char* kCorner = "LayoutCornerPieceObject";
  AddMarker(requester, kCorner, GetUpperLeft(), 0);
  AddMarker(requester, kCorner, GetBottomLeft(), 90);
  AddMarker(requester, kCorner, GetBottomRight(), -180);
  AddMarker(requester, kCorner, GetUpperRight(), -90);
  AddMarker(requester, "LayoutCenterPieceObject", GetCenterPosition(), 0);
  for (const auto& strip : _innerRectangles) strip->DeviceDraw(requester);
}

void AspectRatioRectangle::AddMarker(Ref<SceneObject> requester, std::string_view resource,
                                     Vec3 point, float degrees) {
  const auto marker = Instantiate(Assets::Get<SpriteRenderer>(resource), Vec3(Vec2(point), 1),
                                  Euler(0, 0, degrees), requester->transform->Parent());
  marker->sceneObject->SetLayer(requester->Layer());
  marker->color = _color;
  _markers.push_back(marker->sceneObject);
}

void AspectRatioRectangle::DestroyDebugRectangle() {
  // The list is emptied along with the objects, which lets `DeviceDraw` make markers again.
  for (const auto& marker : std::exchange(_markers, {})) Destroy(marker);
  for (const auto& strip : _innerRectangles) strip->DestroyDebugRectangle();
}

}  // namespace quillmoor
