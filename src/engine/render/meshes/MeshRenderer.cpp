/*
 * Turns a mesh's lists into draw-list vertices each time it is drawn. Draw checks the mesh, has
 * FillVertices build the vertices, and passes them on with the mesh's own triangles. Positions
 * stay local and get the object's transform from the list, while normals are turned here.
 */
#include "engine/render/meshes/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_DESCRIBE(MeshRenderer) { ENGINE_FIELDS(mesh, sprite, color); }

Bounds MeshRenderer::LocalBounds() const { return mesh ? mesh->Extent() : Bounds(); }

void MeshRenderer::Draw(const View&, DrawList& list) {
  if (!mesh) return;
  // FillVertices indexes the lists without checking their lengths, so it relies on this test.
  if (!mesh->IsWellFormed()) {
    return Log::ErrorOnce(sceneObject->Path() + ": the mesh's lists do not fit its vertices");
  }
  // Shared by all mesh renderers to reuse its storage; FillVertices replaces the whole content.
  static std::vector<Vertex> vertices;
  FillVertices(vertices);
  list.SetTransform(transform->LocalToWorld());
  list.AddTriangles({sprite ? sprite->texture.get() : nullptr, sharedMaterial.get()}, vertices,
                    mesh->triangles);
}

void MeshRenderer::FillVertices(std::vector<Vertex>& out) const {
  const auto listed = [](const auto& list) { return list.empty() ? nullptr : list.data(); };
  const Vec3* positions = listed(mesh->vertices);
  const Vec2* uvs = listed(mesh->uv);
  const Color* colors = listed(mesh->colors);
  const Vec3* normals = listed(mesh->normals);
  const Rect area = sprite ? sprite->uv : Rect{0, 0, 1, 1};
  const glm::mat3 turn = normals ? glm::mat3_cast(transform->Rotation()) : glm::mat3(1);

  out.assign(mesh->vertices.size(), {.color = PackColor(color)});
  for (std::size_t i = 0, count = out.size(); i < count; ++i) {
    Vertex& vertex = out[i];
    vertex.position = positions[i];
    // With an area at x 0.5 that is 0.25 wide, a mesh u of 0.4 becomes 0.6.
    if (uvs) vertex.uv = {area.x + uvs[i].x * area.width, area.y + uvs[i].y * area.height};
    if (colors) vertex.color = PackColor(colors[i] * color);
    if (normals && normals[i] != kZero) vertex.extra = Vec4(turn * normals[i], 0);
  }
}

}  // namespace engine
