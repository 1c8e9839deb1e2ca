#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A shader of the content, wrapped in the engine's common code and compiled.
class GlProgram {
 public:
  /// A uniform that materials set by name.
  struct Property {
    std::string name;
    int location = -1;
    unsigned type = 0;
    int count = 1;
  };

  /// Added to the mipmap level that `Sample` reads, which keeps art sharp that is shown a little
  /// smaller than it was drawn.
  static constexpr float kMipmapBias = -0.45f;

  /// An empty source is the plain sprite shader; `untextured`, it gives the vertices' colour
  /// without reading the texture, which is the same where that is plain white and costs a software
  /// driver less for each pixel; a source of its own, untextured, has `Sample` give plain white.
  /// With `cutsOut`, pixels below an opacity are discarded, which is slower and so kept apart. A
  /// source that fails is logged by its name.
  GlProgram(std::string_view name, std::string_view source, bool cutsOut, bool untextured = false);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  unsigned handle = 0;
  int viewProjection = -1;
  int time = -1;
  int cutoff = -1;
  int texelSize = -1;
  int screenSize = -1;
  std::vector<Property> properties;

 private:
  /// Returns the driver's complaint, or nothing. The `plain` sprite shader takes the vertices that
  /// add light from `extra.w` (see `DrawList`); with `samplesWhite`, `Sample` reads no texture.
  std::string Link(std::string_view source, bool cutsOut, bool plain, bool samplesWhite);
  void ListProperties();
};

}  // namespace engine
