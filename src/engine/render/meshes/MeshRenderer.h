#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/meshes/Mesh.h"

namespace engine {

class Sprite;

/// Shows a mesh. Solid models take the material "Lit" or "Unlit"; without one, the mesh is sorted
/// and blended like a sprite.
class MeshRenderer : public Renderer {
  ENGINE_TYPE(MeshRenderer, Renderer)

 public:
  Shared<Mesh> mesh;
  Shared<Sprite> sprite;  ///< Optional: what the mesh's uv, from 0 to 1, covers.
  Color color;

  Bounds LocalBounds() const override;
  void Draw(const View& view, DrawList& list) override;

 private:
  void FillVertices(std::vector<Vertex>& out) const;
};

}  // namespace engine
