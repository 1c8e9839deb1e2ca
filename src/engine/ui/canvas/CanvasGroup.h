#pragma once

#include <array>
#include <memory>

#include "engine/ui/canvas/UiComponent.h"

namespace engine {

class DrawList;
class RenderTexture;
struct Shading;

/// Fades, disables or lets pointers through everything on and under its object.
class CanvasGroup : public UiComponent {
  ENGINE_TYPE(CanvasGroup, UiComponent)

 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  /// Whether the groups over an object let its controls be used.
  static bool AllowsInteraction(const SceneNode& node);

  /// Draws everything on and under the object, as it is now and at full opacity, once into a
  /// picture, which is laid in its place from then on, faded by the groups and moved, turned and
  /// scaled with the object, until `Unflatten`: a panel that fades and shrinks as it closes costs
  /// one quad a frame. Where its parts overlap, what lies under them shows through the picture as
  /// one rather than through each part. Without a display it draws them as before.
  void Flatten();
  void Unflatten();
  bool IsFlattened() const { return _picture != nullptr; }
  /// Adds the picture, moved with the object since it was made: `localToWorld` is the object's now.
  void DrawPicture(DrawList& list, const Mat4& localToWorld, const Shading& shading) const;

 protected:
  void Contribute(CanvasNode& node) override;

 private:
  std::shared_ptr<RenderTexture> _picture;
  std::array<Vec3, 4> _corners{};
  /// From the world to the object's own space as it was when the picture was made.
  Mat4 _madeAt{1.f};
};

}  // namespace engine
