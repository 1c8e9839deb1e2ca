/*
 * Reads a mesh from content, as plain vertex lists, as parts built from shapes and other meshes,
 * or both. ReadFrom takes the lists first and checks them, then has each part append its placed
 * geometry to the same lists, and bakes light last, when the geometry is complete.
 */
#include "engine/render/meshes/Mesh.h"

#include "engine/assets/Catalogue.h"
#include "engine/reflect/Describe.h"

namespace engine {
namespace {

enum class Shape { Box, Quad, Prism, Sphere, Cylinder, Cone, Lathe, Extrude };

struct MeshPart {
  ENGINE_STRUCT(MeshPart)

  Shape shape = Shape::Box;
  Shared<Mesh> mesh;  ///< In place of a shape.
  Vec3 position{};
  Vec3 rotation{};
  Vec3 size = kOne;
  Color color;
  int segments = 12;
  float top = 1;
  bool smooth = false;
  std::vector<Vec2> points;

  Geometry Solid() const {
    switch (shape) {
      case Shape::Box:
        return shapes::Box();
      case Shape::Quad:
        return shapes::Quad();
      case Shape::Prism:
        return shapes::Prism();
      case Shape::Sphere:
        return shapes::Sphere(segments);
      case Shape::Cylinder:
        return shapes::Cylinder(segments, top);
      case Shape::Cone:
        return shapes::Cylinder(segments, 0);
      case Shape::Lathe:
        return shapes::Lathe(points, segments);
      case Shape::Extrude:
        return shapes::Extrude(points);
    }
    return {};
  }

  void AppendTo(Geometry& model) const {
    // A given mesh wins over the shape. The part works on a copy, so smoothing leaves the shared
    // mesh as it was.
    Geometry solid = mesh ? Geometry(*mesh) : Solid();
    if (smooth) solid.RecalculateNormals();
    // Size applies first, then rotation, then position: unrotated, with size x 2 and position x 5,
    // a point at x 0.5 lands at 6.
    const Mat4 placed = glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(rotation));
    model.Append(solid, glm::scale(placed, size), color);
  }
};

ENGINE_DESCRIBE(MeshPart) {
  ENGINE_FIELDS(shape, mesh, position, rotation, size, color, segments, top, smooth, points);
}

}  // namespace

ENGINE_DESCRIBE(Mesh) { ENGINE_FIELDS(vertices, uv, colors, normals, triangles); }

// A model's lists are its own, and nothing keys on its address, so a model that only a scene's
// content asked for goes with the scene rather than keeping a page among the scene's freed blocks.
[[maybe_unused]] const bool kModelsGoWithScenes =
    (Catalogue::LetGoWithScenes(Mesh::StaticType()), true);

bool Mesh::IsWellFormed() const {
  const auto fits = [&](const auto& list) {
    return list.empty() || list.size() == vertices.size();
  };
  // With 4 vertices the largest index allowed is 3. The empty test must come first, as max_element
  // of an empty list gives its end, which cannot be read.
  return fits(uv) && fits(colors) && fits(normals) && triangles.size() % 3 == 0 &&
         (triangles.empty() || *std::ranges::max_element(triangles) < vertices.size());
}

void Mesh::ReadFrom(const Json& json, ReadContext& context) {
  // The two keys handled further down are taken out of a copy, so the base reads only the rest.
  Json lists = Json::ObjectOf(json.Members());
  lists.Remove("parts");
  lists.Remove("bakeLight");
  Base::ReadFrom(lists, context);
  if (!IsWellFormed()) {
    // Lists that do not fit leave an empty mesh, and its parts are not read either.
    Clear();
    return context.Report("the mesh's lists do not fit its vertices");
  }
  std::vector<MeshPart> parts;
  context.Read(json["parts"], parts);
  for (const MeshPart& part : parts) part.AppendTo(*this);
  if (json["bakeLight"].IsBool() && json["bakeLight"].AsBool()) BakeLight();
}

}  // namespace engine
