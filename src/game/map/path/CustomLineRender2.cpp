/*
 * Keeps a list of points with normals and turns it into a ribbon mesh. Points come in as world
 * coordinates and are stored in the component's space, so the ribbon follows its transform.
 * Editing the points does not touch the mesh: UpdateMesh must be called afterwards, and it does
 * nothing until Init has created the mesh.
 */
#include "game/map/path/CustomLineRender2.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace quillmoor {

ENGINE_DESCRIBE(CustomLineRender2) { ENGINE_FIELDS(width, alpha, material, vertices, normals); }

void CustomLineRender2::Init(Shared<Material> lineMaterial, float lineWidth, float lineAlpha) {
  meshRenderer = sceneObject->GetOrAddComponent<MeshRenderer>();
  material = lineMaterial;
  meshRenderer->sharedMaterial = lineMaterial;
  // The renderer must already hold the given material when it is asked for its own. With a null
  // material this step is skipped and `material` stays null.
  if (lineMaterial) material = meshRenderer->OwnMaterial();
  mesh = MakeShared<Mesh>();
  meshRenderer->mesh = mesh;
  width = lineWidth;
  alpha = lineAlpha;
}

void CustomLineRender2::AddPoint(Vec3 point, Vec3 normal, int idx) {
  const Vec3 local = transform->InverseTransformPoint(point);
  const Vec3 direction = transform->InverseTransformDirection(normal);
  if (idx == -1) {
    vertices.push_back(local);
    normals.push_back(direction);
    return;
  }
  // Out-of-range indices are clamped: with 4 points, -5 inserts at the front and 99 at the end.
  // Raising negatives to 0 before the cast keeps them from wrapping to a huge size_t.
  const size_t at = std::min<size_t>(size_t(std::max(idx, 0)), vertices.size());
  vertices.insert(vertices.begin() + at, local);
  normals.insert(normals.begin() + std::min(at, normals.size()), direction);
}

void CustomLineRender2::ChangePoint(Vec3 point, Vec3 normal, int idx) {
  if (idx < 0 || idx >= int(vertices.size()) || idx >= int(normals.size())) return;
  vertices[idx] = transform->InverseTransformPoint(point);
  normals[idx] = transform->InverseTransformDirection(normal);
}

void CustomLineRender2::RemovePoint(int idx) {
  if (idx >= 0 && idx < int(vertices.size())) vertices.erase(vertices.begin() + idx);
  if (idx >= 0 && idx < int(normals.size())) normals.erase(normals.begin() + idx);
}

void CustomLineRender2::Clear() {
  vertices.clear();
  normals.clear();
}

// An empty list gives the zero vector, but otherwise an index out of range, negative ones
// included, throws from at().
Vec3 CustomLineRender2::GetVertex(int n) const {
  if (vertices.empty()) return kZero;
  return transform->TransformPoint(vertices.at(size_t(n)));
}

Vec3 CustomLineRender2::GetNormal(int n) const {
  if (normals.empty()) return kZero;
  return transform->TransformDirection(normals.at(size_t(n)));
}

// Two vertices a point, across its direction, with the texture running along the ribbon once for
// each width of it; two far corners keep the mesh's bounds wide, so that it is never left out.
void CustomLineRender2::UpdateMesh(float meshAlpha) {
  // A point needs both a vertex and a normal: 5 vertices with 4 normals give 4 points.
  const int n = int(std::min(vertices.size(), normals.size()));
  if (n < 1 || !mesh) return;
  std::vector<Vec3> positions;
  std::vector<Vec2> uv;
  std::vector<Color> colors;
  std::vector<std::uint32_t> triangles;
  float along = 0;
  for (int i = 0; i < n; ++i) {
    Vec3 direction{};
    if (n > 1) {
      // Points 0 and 1 both take the first segment's direction, the last point takes the last
      // segment's, and the others average their two neighbours. A lone point has no direction, so
      // its two vertices coincide.
      if (i <= 1) {
        direction = vertices[1] - vertices[0];
      } else if (i == n - 1) {
        direction = vertices[n - 1] - vertices[n - 2];
      } else {
        direction = ((vertices[i] - vertices[i - 1]) + (vertices[i + 1] - vertices[i])) * 0.5f;
      }
    }
    Vec3 side = glm::cross(direction, normals[i]);
    // A direction parallel to the normal, or a zero one, has no side to offer; the ribbon narrows
    // to nothing there instead of dividing by zero.
    side = Length(side) <= 0.00001f ? Vec3(kZero) : Normalized(side);
    // The sum already grows at point 0. With width 2 and three points in a line, 4 apart, the
    // values are 2, 4 and 6.
    along += width > 0 ? Length(direction) / width : 0;
    positions.push_back(vertices[i] - side * (width / 2));
    positions.push_back(vertices[i] + side * (width / 2));
    uv.push_back({0, along});
    uv.push_back({1, along});
    colors.push_back({1, 1, 1, meshAlpha});
    colors.push_back({1, 1, 1, meshAlpha});
  }
  for (int k = 0; k + 1 < n; ++k) {
    // Point k owns vertices 2k and 2k + 1, so segment 0 becomes triangles 0, 1, 3 and 0, 3, 2.
    const std::uint32_t a = std::uint32_t(2 * k);
    triangles.insert(triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  // The corners go in after the ribbon's vertices, so the indices above stay valid and no triangle
  // uses them. They still need uv and colour entries to keep the arrays equally long.
  positions.push_back({-10, -10, -10});
  positions.push_back({10, 10, 10});
  uv.push_back({0, 0});
  uv.push_back({0, 0});
  colors.push_back({1, 1, 1, meshAlpha});
  colors.push_back({1, 1, 1, meshAlpha});
  mesh->Clear();
  mesh->vertices = std::move(positions);
  mesh->uv = std::move(uv);
  mesh->colors = std::move(colors);
  mesh->triangles = std::move(triangles);
  alpha = meshAlpha;
}

void CustomLineRender2::SetAlpha(float meshAlpha) {
  if (!mesh) return;
  // Recolours the built mesh without rebuilding it; the `alpha` field keeps the value of the last
  // UpdateMesh.
  for (Color& color : mesh->colors) color.a = meshAlpha;
}

}  // namespace quillmoor
