#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/events/offmap/map/OffMapEventNodePath.h"
#include "game/events/prizetrack/PrizeTrackNodePopulators.h"
#include "game/presentation/curves/BezierSpline.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

/// A curve that can be given its points.
class TestCurve : public bezier::BezierCurve {
 public:
  void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
};

class JourneyMapTest : public EngineTest {
 protected:
  /// A straight path from (0, 0) to (300, 0) whose handles crowd the start, so that the curve's
  /// own parameter runs unevenly along it; the object stands at (1000, 0).
  Ref<OffMapEventNodePath> Path() {
    const auto object = SceneObject::Create("Path");
    object->transform->SetPosition({1000, 0, 0});
    const auto curve = object->AddComponent<TestCurve>();
    curve->SetPoints({{0, 0, 0}, {0, 0, 0}, {20, 0, 0}, {300, 0, 0}});
    const auto path = object->AddComponent<OffMapEventNodePath>();
    path->_curve = curve;
    return path;
  }
};

// Nodes are spread evenly by length from the start of the curve to its end, or stand at their own
// places when the path lists one for each node.
TEST_F(JourneyMapTest, NodesSpreadByLengthOrStandAtTheirOwnPlaces) {
  const auto path = Path();
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(path->GetPointAt(i, 4).x, 1000 + 100 * i, 1.0) << "node " << i;
  EXPECT_NEAR(path->GetPointAt(0, 1).x, 1000, 1e-3) << "a lone node stands at the start";

  path->_customNodeData.resize(3);
  path->_customNodeData[0]._normalizedDistance = 0.5f;
  path->_customNodeData[1]._normalizedDistance = 0.9f;
  path->_customNodeData[2]._normalizedDistance = 1.f;
  EXPECT_NEAR(path->GetPointAt(0, 3).x, 1150, 1.0);
  EXPECT_NEAR(path->GetPointAt(1, 3).x, 1270, 1.0);
  EXPECT_NEAR(path->GetPointAt(2, 3).x, 1300, 1e-3);
  EXPECT_NEAR(path->GetPointAt(1, 4).x, 1100, 1.0) << "four nodes do not match three places";
}

TEST_F(JourneyMapTest, ACurveWithoutPointsGivesItsObjectsPosition) {
  const auto object = SceneObject::Create("Empty");
  object->transform->SetPosition({5, 6, 7});
  const auto curve = object->AddComponent<TestCurve>();
  EXPECT_EQ(curve->GetPointAt(0.5f), (Vec3{5, 6, 7}));
  curve->SetPoints({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}});
  EXPECT_EQ(curve->GetPointAt(-1), (Vec3{5, 6, 7}));
  EXPECT_EQ(curve->GetPointAt(2), (Vec3{15, 6, 7}));
}

// Each prize goes to the next place with its own placement there; past the last place there is
// no room. The layout's populator puts every prize under its one parent.
TEST_F(JourneyMapTest, PopulatorsPlacePrizesUnderTheirParents) {
  const auto prize = SceneObject::Create("Chest");
  prize->transform->SetLocalPosition({3, 4, 0});
  const auto row = SceneObject::Create("Row");
  const auto places = row->AddComponent<ParentPrizeTrackNodePopulator>();
  for (const char* name : {"A", "B"})
    places->parentPrizes.push_back(SceneObject::Create(name, row->transform)->transform);
  const auto first = places->AddPrize(prize);
  const auto second = places->AddPrize(prize);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->transform->Parent(), places->parentPrizes[0]);
  EXPECT_EQ(second->transform->Parent(), places->parentPrizes[1]);
  EXPECT_EQ(second->transform->LocalPosition(), (Vec3{3, 4, 0}));
  EXPECT_FALSE(places->AddPrize(prize));
  EXPECT_EQ(places->index, 2);

  const auto list = row->AddComponent<LayoutPrizeTrackNodePopulator>();
  list->layoutParent = row->transform;
  const auto third = list->AddPrize(prize);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->transform->Parent(), row->transform);
  EXPECT_FALSE(list->AddPrize(nullptr));
}

}  // namespace
}  // namespace quillmoor
