#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A flat ribbon along a polyline, built as a mesh of its own; each point has the normal that
/// the ribbon's width lies across.
class CustomLineRender2 : public Component {
  ENGINE_TYPE(CustomLineRender2, Component)

 public:
  float width = 1;
  float alpha = 1;
  Shared<Material> material;
  std::vector<Vec3> vertices;  ///< In the component's space.
  std::vector<Vec3> normals;
  Ref<MeshRenderer> meshRenderer;
  Shared<Mesh> mesh;

  void Init(Shared<Material> lineMaterial, float lineWidth, float lineAlpha);
  /// Before `idx`, or at the end for -1. Points and normals are given in the world.
  void AddPoint(Vec3 point, Vec3 normal, int idx = -1);
  void ChangePoint(Vec3 point, Vec3 normal, int idx);
  void RemovePoint(int idx);
  void Clear();
  Vec3 GetVertex(int n) const;
  Vec3 GetNormal(int n) const;
  int GetNVertices() const { return int(vertices.size()); }
  int GetNNormals() const { return int(normals.size()); }
  void UpdateMesh() { UpdateMesh(alpha); }
  void UpdateMesh(float meshAlpha);
  void SetAlpha(float meshAlpha);
};

}  // namespace quillmoor
