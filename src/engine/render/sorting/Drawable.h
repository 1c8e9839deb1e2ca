#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Layers.h"

namespace engine {

class Camera;
class Renderer;

/// One pass over the drawables: a camera's, or the overlay pass that follows all cameras.
struct View {
  /// Null in the overlay pass, whose world units are screen pixels from the bottom left.
  const Camera* camera = nullptr;
  LayerMask cullingMask;
  glm::mat4 worldToView{1.f};
  glm::mat4 projection{1.f};
  glm::vec3 position{0.f};
  glm::vec3 right{1.f, 0.f, 0.f};  ///< With `up`, the plane that billboards lie in.
  glm::vec3 up{0.f, 1.f, 0.f};
  glm::vec3 forward{0.f, 0.f, 1.f};
  /// The device's own screens, which the stand-ins draw over the game; a capture of the game's
  /// picture leaves them out, as a phone's would.
  bool withDeviceScreens = true;

  bool SeesLayer(int layer) const { return camera && cullingMask.Contains(layer); }
  float DepthOf(glm::vec3 worldPoint) const { return glm::dot(worldPoint - position, forward); }
};

/// A place in the drawing order: by layer, then order, then queue, then far to near.
struct SortKey {
  static constexpr int kLastOpaqueQueue = 2500;
  static constexpr int kTransparentQueue = 3000;

  int layer = 0;  ///< `SortingLayer::Value`.
  int order = 0;
  int queue = kTransparentQueue;  ///< Opaque queues are drawn before everything else.
  float depth = 0.f;              ///< `View::DepthOf`.
};

/// Something that cameras draw. Components with a transform and a material (particles, world text)
/// derive from `Renderer`, which does all this but `Draw`; a canvas implements it directly.
/// Nothing here is called in a run that draws nothing, so no rule of play may depend on it.
class Drawable {
 public:
  Drawable();
  Drawable(const Drawable&) = delete;
  Drawable& operator=(const Drawable&) = delete;
  virtual ~Drawable();

  /// Fills in the place in this view's order; false when the view does not show it.
  virtual bool Place(const View& view, SortKey& key) const = 0;
  virtual void Draw(const View& view, DrawList& list) = 0;
  /// Sorting groups and sprite masks act on renderers only.
  virtual const Renderer* AsRenderer() const { return nullptr; }

 protected:
  /// Joins or leaves the set that is drawn; call from the enable and disable hooks.
  void SetDrawn(bool drawn);

 private:
  std::uint64_t _age;
};

}  // namespace engine
