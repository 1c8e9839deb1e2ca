#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial };

/// Cuts a picture into the quads that cover a rectangle. A shader finds the place within the
/// rectangle, from 0 to 1, in `v_extra.xy`.
struct ImageMesh {
  Rect area;
  Rect uv{0, 0, 1, 1};
  Vec2 pictureSize{1, 1};  ///< In canvas units.
  Vec4 border{};           ///< Left, bottom, right and top, in canvas units.
  glm::u8vec4 color{255};
  std::vector<Vertex>& vertices;

  void AddWhole();
  /// Where the area is too small for the borders they shrink in proportion, keeping corners round.
  void AddSliced();
  void AddTiled();
  /// From the left, from the bottom, or clockwise from the top; `reversed` is the opposite way.
  void AddFilled(FillMethod method, float amount, bool reversed);

 private:
  /// `place` is in fractions of the area, `source` in fractions of the picture.
  Vertex Corner(Vec2 place, Vec2 source) const;
  void AddQuad(Vec2 min, Vec2 max, Vec2 sourceMin, Vec2 sourceMax);
  void AddRadial(float amount, bool reversed);
};

}  // namespace engine
