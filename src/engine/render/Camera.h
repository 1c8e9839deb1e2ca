#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Material;
class RenderTexture;
struct View;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

/// Draws the layers of its mask, looking along its transform's z. Screen points are pixels and
/// viewport points fractions, both from the bottom left; their z is the distance in front of the
/// camera. The conversions work with or without a display.
class Camera : public Component {
  ENGINE_TYPE(Camera, Component)

 public:
  /// The first enabled camera tagged "MainCamera".
  static Ref<Camera> Main();
  /// The enabled cameras in drawing order: by depth, then by age.
  static std::vector<Ref<Camera>> All();
  /// The first of those that sees the layer.
  static Ref<Camera> ForLayer(int layer);

  bool orthographic = true;
  float orthographicSize = 5;  ///< Half the height, in world units.
  float fieldOfView = 60;      ///< Vertical, in degrees.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;  ///< Higher is drawn later.
  LayerMask cullingMask;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor = Color::Black();
  Rect rect{0, 0, 1, 1};                         ///< Its part of the screen or texture.
  std::shared_ptr<RenderTexture> targetTexture;  ///< Empty for the screen.
  std::vector<Shared<Material>> effects;         ///< Full-screen passes over what it has drawn.

  Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  Mat4 WorldToView() const;
  Mat4 Projection() const;
  View MakeView() const;

  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 ScreenToViewportPoint(Vec3 point) const;
  Vec3 ViewportToScreenPoint(Vec3 point) const;
  /// These start on the near plane.
  Ray ViewportPointToRay(Vec2 point) const;
  Ray ScreenPointToRay(Vec2 point) const;

  /// Draws into `targetTexture` now, even when disabled.
  void Render() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half of what it sees at that distance, in world units.
  Vec2 HalfExtentAt(float distance) const;
};

}  // namespace engine
