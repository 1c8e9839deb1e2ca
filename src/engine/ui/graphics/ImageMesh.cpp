/*
 * Appends the quads for each way of filling a rectangle to the caller's vertex list. Every shape
 * is worked out in fractions from 0 to 1, and Corner alone turns these into positions and uv.
 * Existing vertices stay, so the caller clears the list.
 */
#include "engine/ui/graphics/ImageMesh.h"

namespace engine {
namespace {

/// Where a ray from the centre of the unit square, `turn` turns clockwise from up, leaves it.
Vec2 SquareEdge(float turn) {
  const Vec2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
  // Dividing by the larger part pushes the point out to the border: an eighth of a turn gives (1,
  // 1), the top right corner.
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

Vertex ImageMesh::Corner(Vec2 place, Vec2 source) const {
  return {Vec3(area.Min() + place * area.Size(), 0), uv.Min() + source * uv.Size(), color,
          Vec4(place, 0, 0)};
}

void ImageMesh::AddQuad(Vec2 min, Vec2 max, Vec2 sourceMin, Vec2 sourceMax) {
  // Drops empty pieces, such as the cells of a missing border or a fill of 0.
  if (max.x <= min.x || max.y <= min.y) return;
  vertices.insert(vertices.end(),
                  {Corner(min, sourceMin), Corner({min.x, max.y}, {sourceMin.x, sourceMax.y}),
                   Corner(max, sourceMax), Corner({max.x, min.y}, {sourceMax.x, sourceMin.y})});
}

void ImageMesh::AddWhole() { AddQuad(Vec2(0), Vec2(1), Vec2(0), Vec2(1)); }

void ImageMesh::AddSliced() {
  const Vec2 low(border.x, border.y);
  const Vec2 high(border.z, border.w);
  const Vec2 size = area.Size();
  if (size.x <= 0 || size.y <= 0) return;
  // A picture sliced along one axis only scales its ends with the other axis.
  float scale = 1;
  // With side borders only, a picture 20 high in an area 40 high doubles them, so 10 becomes 20
  // wide.
  if (low.y + high.y == 0) scale = size.y / pictureSize.y;
  if (low.x + high.x == 0) scale = size.x / pictureSize.x;
  for (int axis = 0; axis < 2; ++axis) {
    const float both = low[axis] + high[axis];
    // Borders of 40 together in a width of 20 halve the scale on both axes.
    if (both > 0) scale = std::min(scale, size[axis] / both);
  }
  const Vec2 places[] = {Vec2(0), low * scale / size, 1.f - high * scale / size, Vec2(1)};
  const Vec2 sources[] = {Vec2(0), low / pictureSize, 1.f - high / pictureSize, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      AddQuad({places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y},
              {sources[x].x, sources[y].y}, {sources[x + 1].x, sources[y + 1].y});
    }
  }
}

void ImageMesh::AddTiled() {
  const Vec2 tiles = area.Size() / glm::max(pictureSize, 1.f);
  // An area of 2.5 tiles gets a third column that shows half the picture, from 0.8 to 1 of the
  // width.
  for (int y = 0; y < tiles.y; ++y) {
    for (int x = 0; x < tiles.x; ++x) {
      const Vec2 first(x, y);
      const Vec2 shown = glm::min(tiles - first, 1.f);
      AddQuad(first / tiles, (first + shown) / tiles, Vec2(0), shown);
    }
  }
}

void ImageMesh::AddFilled(FillMethod method, float amount, bool reversed) {
  if (method == FillMethod::Radial) return AddRadial(amount, reversed);
  const int axis = method == FillMethod::Horizontal ? 0 : 1;
  Vec2 min(0);
  Vec2 max(1);
  if (reversed) {
    min[axis] = 1 - amount;
  } else {
    max[axis] = amount;
  }
  // Place and source are the same, so a fill uncovers the picture without squeezing it.
  AddQuad(min, max, min, max);
}

void ImageMesh::AddRadial(float amount, bool reversed) {
  // Corners of the square lie on multiples of an eighth, so no triangle cuts one off. An amount of
  // 0.3 takes three sectors, the last from 0.25 to 0.3.
  constexpr float kSector = 1.f / 8;
  const float direction = reversed ? -1 : 1;
  const Vertex centre = Corner(Vec2(0.5f), Vec2(0.5f));
  for (int sector = 0; sector * kSector < amount; ++sector) {
    const Vec2 from = SquareEdge(direction * sector * kSector);
    const Vec2 to = SquareEdge(direction * std::min((sector + 1) * kSector, amount));
    vertices.insert(vertices.end(), {centre, Corner(from, from), Corner(to, to), centre});
  }
}

}  // namespace engine
