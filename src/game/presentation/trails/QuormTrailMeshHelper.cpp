/*
 * Turns a row of points into a flat strip facing a view direction. Each point gives a pair of
 * vertices set apart by half the local width, and each point after the first adds two triangles
 * back to the previous pair. Width and colour follow the point's index, not the distance covered.
 */
#include "game/presentation/trails/QuormTrailMeshHelper.h"

#include "engine/render/meshes/Mesh.h"

namespace quillmoor {
namespace {

/// Across the ribbon at a point, between the directions of the stretches that meet there.
Vec3 SideAt(std::span<const Vec3> points, size_t i, Vec3 view) {
  // At either end the missing neighbour is replaced by the point itself, which keeps the index in
  // range.
  const Vec3 previous = points[i == 0 ? 0 : i - 1];
  const Vec3 next = points[std::min(i + 1, points.size() - 1)];
  const Vec3 before = Normalized(glm::cross(view, Normalized(previous - points[i])));
  // The operands are swapped against the line above because this direction points the opposite way
  // along the ribbon; both results thus lie on the same side.
  const Vec3 after = Normalized(glm::cross(Normalized(next - points[i]), view));
  return Normalized((before + after) / 2.f);
}

}  // namespace

void QuormTrailMeshHelper::GenerateLine(std::span<const Vec3> points, Mesh& mesh,
                                        Vec3 viewDirection, float startWidth, float endWidth,
                                        const Gradient& gradient, bool stretchUVs) {
  mesh.vertices.clear();
  mesh.uv.clear();
  mesh.colors.clear();
  mesh.triangles.clear();
  // Comes after the clearing, so a short input leaves an empty mesh, and before the division by
  // size minus one, which one point would make zero.
  if (points.size() < 2) return;

  float length = 0;
  for (uint32_t i = 0; i < points.size(); ++i) {
    const float along = float(i) / float(points.size() - 1);
    if (i > 0) length += Distance(points[i], points[i - 1]);
    const Vec3 half = SideAt(points, i, viewDirection) * (Lerp(startWidth, endWidth, along) / 2);
    const float v = stretchUVs ? along : length;

    mesh.vertices.insert(mesh.vertices.end(), {points[i] - half, points[i] + half});
    mesh.uv.insert(mesh.uv.end(), {Vec2(0, v), Vec2(1, v)});
    mesh.colors.insert(mesh.colors.end(), 2, gradient.Evaluate(along));
    if (i == 0) continue;
    const uint32_t k = 2 * (i - 1);
    // For i = 1 the pairs are 0, 1 and 2, 3, giving triangles 0, 1, 3 and 3, 2, 0.
    mesh.triangles.insert(mesh.triangles.end(), {k, k + 1, k + 3, k + 3, k + 2, k});
  }
}

}  // namespace quillmoor
