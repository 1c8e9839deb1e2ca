#include "engine/render/Material.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "game/map/path/CustomLineRender2.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class CustomLineRender2Test : public EngineTest {};

// Three points make a ribbon of two quads, two vertices a point and two far corners, its width
// across the direction of travel.
TEST_F(CustomLineRender2Test, ARibbonHasTwoVerticesAPointAndTwoQuadsBetweenThree) {
  const auto line = Make<CustomLineRender2>();
  line->Init(Material::Default(), 2, 0.5f);
  for (float z : {0.f, 4.f, 8.f}) line->AddPoint({0, 0, z}, {0, 1, 0});
  line->AddPoint({0, 0, 2}, {0, 1, 0}, 1);
  line->RemovePoint(1);
  line->UpdateMesh();
  const Mesh& mesh = *line->mesh;
  ASSERT_EQ(mesh.vertices.size(), 8u);
  EXPECT_EQ(mesh.triangles.size(), 12u);
  EXPECT_EQ(mesh.vertices[0], (Vec3{1, 0, 0}));
  EXPECT_EQ(mesh.vertices[1], (Vec3{-1, 0, 0}));
  EXPECT_EQ(mesh.vertices[7], (Vec3{10, 10, 10}));
  EXPECT_FLOAT_EQ(mesh.uv[2].y, 4);
  EXPECT_FLOAT_EQ(mesh.colors[0].a, 0.5f);
  EXPECT_EQ(line->GetVertex(2), (Vec3{0, 0, 8}));

  line->SetAlpha(1);
  EXPECT_FLOAT_EQ(mesh.colors[5].a, 1);
  line->Clear();
  EXPECT_EQ(line->GetVertex(0), (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace quillmoor
