#pragma once

#include <array>

#include "engine/scene/SceneObject.h"

namespace engine {

class Camera;
struct Insets;

/// A rectangle placed by anchors within its parent's. Its origin is its pivot; y runs upwards.
/// An `axis` is 0 for x and 1 for y. A null camera stands for an overlay canvas.
class RectTransform : public Transform {
  ENGINE_TYPE(RectTransform, Transform)

 public:
  /// An empty, active object with a rectangle.
  static Ref<RectTransform> Create(std::string name, Ref<Transform> parent = nullptr);

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 Pivot() const { return _pivot; }
  /// The pivot's offset from its place between the anchors.
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  /// The size beyond the distance between the anchors.
  Vec2 SizeDelta() const { return _sizeDelta; }
  /// The corners' offsets from their anchors.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetAnchorMin(Vec2 anchor);
  void SetAnchorMax(Vec2 anchor);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 delta);
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);

  Vec2 Size() const;
  /// Keeps the anchors.
  void SetSize(Vec2 size);
  void SetSize(int axis, float size);
  /// Anchors it to all four corners with no offsets.
  void FillParent();
  /// Anchors one axis to the parent's left or top edge, at `inset` from it.
  void PlaceAlongAxis(int axis, float inset, float size);

  Rect LocalRect() const;
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  Vec3 WorldCenter() const;

  /// The camera of the canvas it lies on.
  Ref<Camera> CanvasCamera() const;
  /// Its bounds in screen pixels.
  Rect ScreenRect() const;
  /// Without a camera these use the canvas's. They give nothing when it is seen edge on.
  std::optional<Vec3> ScreenToWorldPoint(Vec2 screenPoint, Ref<Camera> camera) const;
  std::optional<Vec2> ScreenToLocalPoint(Vec2 screenPoint, Ref<Camera> camera) const;
  std::optional<Vec3> ScreenToWorldPoint(Vec2 screenPoint) const;
  std::optional<Vec2> ScreenToLocalPoint(Vec2 screenPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  std::optional<Vec2> RayToLocalPoint(const Ray& ray) const;
  static Ray ScreenPointToRay(Ref<Camera> camera, Vec2 screenPoint);
  static Vec2 WorldToScreenPoint(Ref<Camera> camera, Vec3 worldPoint);

  /// Adds the short forms "anchor" and "margin"; see docs/ui.md.
  void ReadFrom(const Json& json, ReadContext& context) override;
  void OnFieldsChanged() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void Resolve() const override;
  void OnLocalPositionSet() override;

 private:
  void Assign(Vec2& field, Vec2 value);
  void SetAnchorPreset(const std::string& name);
  void SetMargin(const Insets& margin);
  void AnnounceResize();
  const RectTransform* ParentRect() const;
  Vec2 AnchorPoint() const;

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _anchoredPosition{};
  Vec2 _sizeDelta{100};
  Vec2 _announcedSize{-1};
};

/// The rectangle of an object or component; empty when it has a plain transform.
Ref<RectTransform> RectOf(Ref<SceneNode> node);

}  // namespace engine
