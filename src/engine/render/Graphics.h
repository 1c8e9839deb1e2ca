#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class DrawList;
class Material;
class Transform;

struct DrawStatistics {
  int drawCalls = 0;
  int triangles = 0;
};

/// Draws frames, and pictures made from other pictures. With no display, every call still answers,
/// with a texture of the right size that nothing was drawn in.
class Graphics {
 public:
  /// Where each frame goes.
  enum class Output { None, Window, Offscreen };

  /// At 0, costly effects leave out what they can do without.
  static inline int qualityLevel = 1;

  static bool HasDisplay();
  static void SetOutput(Output output);

  /// What a capture pictures: the game's own picture, as a phone's game can read it back, or all
  /// that the player sees, with the device's own screens that the stand-ins draw over it.
  enum class Capture { Game, Seen };

  /// Draws what the screen would show now. The game's picture leaves out the device's screens, so
  /// that an effect made from it (a popup's blurred backdrop) never shows an advert. Given an
  /// object, it draws only what lies under it: the object, and all drawn after it, are left out.
  static std::shared_ptr<RenderTexture> CaptureScreen(Capture what = Capture::Game,
                                                      const Transform* under = nullptr);
  /// Draws one camera into its target texture.
  static void Render(const Camera& camera);
  /// Replaces `target` with `source`, stretched, through the material's shader if one is given.
  static void Blit(const Texture& source, const RenderTexture& target,
                   const Material* material = nullptr);
  /// Draws `source` as `Blit` does, over what `target` holds and only within `area` of its
  /// pixels, so that a picture that changes in part can be made again only there. The shader
  /// sees the whole target as its screen; a material that does not blend replaces the pixels.
  static void Blit(const Texture& source, const RenderTexture& target, const Material* material,
                   const Rect& area);
  /// What a part of the picture draws on its own, over nothing, as one picture to lay in its place.
  struct Part {
    std::shared_ptr<RenderTexture> picture;  ///< Premultiplied.
    /// Where its corners lie in the world, as a quad's from its lower left, around.
    std::array<Vec3, 4> corners{};
  };
  /// Draws what `paint` adds to a draw list in the view of `camera`, or in the screen's overlay
  /// where it is null, into a picture of the box of pixels that it covers, at the depth of `at`.
  /// Empty where nothing is drawn, as without a display, where `paint` is not called.
  static Part DrawPart(const Camera* camera, Vec3 at, const std::function<void(DrawList&)>& paint);
  /// A small, blurred copy; `radius` is in the source's pixels.
  static std::shared_ptr<RenderTexture> Blur(const Texture& source, float radius = 12);

  /// What a frame would take now. Needs no display.
  static DrawStatistics MeasureFrame();
  /// The megabytes of textures that the graphics driver holds; none without a display.
  static double TextureMegabytes();
  /// One line for each draw call that a frame would take now: its view, paint, clip and size.
  static std::vector<std::string> DescribeFrame();
  /// Compiles the material's shader ahead of its first use, logging its faults.
  static void Prepare(const Material& material);
};

}  // namespace engine
