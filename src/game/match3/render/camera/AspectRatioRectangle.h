#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class SceneObject;
}

namespace quillmoor {

/// A rectangle in world space that is cut, left to right, into named strips as high as itself.
/// Placing things by fractions of a strip lets one scene fit every screen shape.
class AspectRatioRectangle {
 public:
  /// Switches on the corner and centre markers of `DeviceDraw`.
  static inline bool DisplayEditorDebug = false;

  AspectRatioRectangle(engine::Color color, engine::Vec3 center, float totalHeight,
                       float totalWidth);
  /// What an orthographic camera at the origin sees.
  AspectRatioRectangle(float aspectRatio, float orthographicSize);

  /// Appends a strip to the right of the last one. Fractions need not add up to 1.
  AspectRatioRectangle& AddInnerRectangleTakingUpPercentageOfWidth(
      float percentage, const std::string& name, engine::Color color = engine::Color::White());
  /// The first strip of that name, or null.
  AspectRatioRectangle* GetInnerRectangle(std::string_view name) const;

  /// These resize or move a root and every strip in it.
  void UpdateTotalHeightAndWidth(float height, float width);
  void UpdateCenterPosition(engine::Vec3 center);

  /// The point at these fractions from the bottom left corner.
  engine::Vec3 GetPointOnPlane(float xPercent, float yPercent) const;
  /// The inverse of `GetPointOnPlane`; an axis on which the point lies outside gives 0.
  engine::Vec2 WorldToRectangleNormalizedPoint(engine::Vec3 point) const;
  engine::Vec2 GetSizePercentageComparedTo(const AspectRatioRectangle& other) const;

  engine::Vec3 GetCenterPosition() const { return GetPointOnPlane(0.5f, 0.5f); }
  engine::Vec3 GetUpperLeft() const { return GetPointOnPlane(0, 1); }
  engine::Vec3 GetBottomLeft() const { return _bottomLeft; }
  engine::Vec3 GetBottomRight() const { return GetPointOnPlane(1, 0); }
  engine::Vec3 GetUpperRight() const { return GetPointOnPlane(1, 1); }
  float CalculateWidth() const { return _totalWidth; }
  float CalculateHeight() const { return _totalHeight; }
  /// The strip's share of its parent's width; 0 for a root.
  float GetPercentage() const { return _percentage; }
  const std::string& GetName() const { return _name; }
  void ChangeColor(engine::Color color) { _color = color; }

  /// Makes or removes the debug markers, beside `requester`, as `DisplayEditorDebug` asks.
  void DeviceDraw(engine::Ref<engine::SceneObject> requester);
  void DestroyDebugRectangle();

 private:
  void Place(engine::Vec3 bottomLeft, float height, float width);
  void PlaceStrips();
  void AddMarker(engine::Ref<engine::SceneObject> requester, std::string_view resource,
                 engine::Vec3 point, float degrees);

  engine::Vec3 _bottomLeft{};
  float _totalWidth = 0;
  float _totalHeight = 0;
  float _percentage = 0;
  engine::Color _color;
  std::string _name;
  std::vector<std::unique_ptr<AspectRatioRectangle>> _innerRectangles;
  std::vector<engine::Ref<engine::SceneObject>> _markers;
};

}  // namespace quillmoor
