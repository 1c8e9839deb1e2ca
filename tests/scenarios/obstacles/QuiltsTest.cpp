/*
 * Plays the "quilts" level to check how tied quilts come apart, how their strings are drawn and
 * how the goal counts them. Destroy takes a layer, and a quilt left with none starts unravelling,
 * which spreads to its group over game time and ends in the goal's count. The goal test skips the
 * board and reports collected quilts straight to the projectile class.
 */
#include "game/match3/effects/projectiles/ObstacleProjectiles.h"
#include "game/match3/levels/goals/obstacles/ObstacleGoal.h"
#include "game/match3/obstacles/quilts/QuiltsTile.h"
#include "game/match3/obstacles/quilts/WinCollectQuilts.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

class QuiltsTest : public LevelTest {
 protected:
  static Ref<QuiltsTile> QuiltAt(Cell cell) { return TileAt(cell).As<QuiltsTile>(); }
  // Inactive children are searched too, because a hidden string must still be found to be told
  // apart. A missing node also gives false.
  static bool ShowsString(Ref<QuiltsTile> quilt, std::string_view side) {
    for (const auto& node : quilt->GetComponentsInChildren<Transform>(Inactive::Include)) {
      if (node->sceneObject->Name() == side) return node->sceneObject->ActiveSelf();
    }
    return false;
  }
};

TEST_F(QuiltsTest, TheLastKnotUnravelsItsGroupAStepAtATimeAndTheOtherGroupStays) {
  StartLevel("quilts");
  const auto corner = QuiltAt({0, 0});
  const auto right = QuiltAt({0, 1}), below = QuiltAt({1, 0});
  const auto other = QuiltAt({0, 2}), beyond = QuiltAt({0, 3});
  corner->Destroy();
  Game().StepSeconds(0.2);
  EXPECT_EQ(corner->NumLayers, 1);
  EXPECT_FALSE(right->isQuiltsDestroying());
  corner->Destroy();
  EXPECT_TRUE(corner->isQuiltsDestroying());
  // The spread takes time: both neighbours have begun within 0.55 seconds of the corner, and the
  // following three seconds let the whole group finish.
  Game().StepSeconds(0.55);
  EXPECT_TRUE(right->isQuiltsDestroying());
  EXPECT_TRUE(below->isQuiltsDestroying());
  Game().StepSeconds(3);
  EXPECT_FALSE(corner);
  EXPECT_FALSE(right);
  EXPECT_FALSE(below);
  EXPECT_TRUE(other);
  EXPECT_TRUE(beyond);
  EXPECT_FALSE(other->isQuiltsDestroying());

  const auto goal = Manager()->BoardRenderer()->GetComponentInChildren<WinCollectQuilts>();
  // The corner, right and below quilts make 3; the untouched group adds nothing.
  EXPECT_EQ(goal->GetCollectedCount(), 3);
}

TEST_F(QuiltsTest, AQuiltComingApartIgnoresFurtherHits) {
  StartLevel("quilts");
  const auto lone = QuiltAt({5, 6});
  lone->Destroy();
  ASSERT_TRUE(lone->isQuiltsDestroying());
  lone->Destroy();
  lone->ForceTileDestroy();
  EXPECT_EQ(lone->NumLayers, 0);
  Game().StepSeconds(3);
  EXPECT_FALSE(lone);
}

TEST_F(QuiltsTest, EachTieIsDrawnOnceOnTheQuiltMadeFirst) {
  StartLevel("quilts");
  EXPECT_TRUE(ShowsString(QuiltAt({0, 0}), "StringRight"));
  EXPECT_FALSE(ShowsString(QuiltAt({0, 1}), "StringLeft"));
  // The vertical tie may sit on either quilt, so one of the two is enough.
  EXPECT_TRUE(ShowsString(QuiltAt({0, 0}), "StringBottom") ||
              ShowsString(QuiltAt({1, 0}), "StringTop"));
  // The quilt at {0, 2} belongs to another group, so no tie leads to it.
  EXPECT_FALSE(ShowsString(QuiltAt({0, 1}), "StringRight"));
}

}  // namespace

TEST_F(QuiltsTest, TheGoalSaysSoOnEveryQuiltOnceItsQuiltsAreIn) {
  StartLevel("quilts");
  const auto goal = Manager()->BoardRenderer()->GetComponentInChildren<WinCollectQuilts>();
  ASSERT_TRUE(goal);
  int told = 0;
  const auto handler = WinCollectQuilts::AllQuiltsCollected.AddOwnerless([&] { ++told; });
  for (int quilt = 0; quilt < 5; ++quilt) FakeProjectileQuilts::QuiltsCollected();
  EXPECT_EQ(told, 0);
  FakeProjectileQuilts::QuiltsCollected();
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(goal->isConditionAchieved);
  // Quilts beyond the goal still count, and each says so again.
  FakeProjectileQuilts::QuiltsCollected();
  EXPECT_EQ(told, 2);
  EXPECT_EQ(goal->GetCollectedCount(), 7);
  // The goal is 6, so seven collected quilts leave 6 - 7 = -1: the remainder is not clamped at
  // zero.
  EXPECT_EQ(goal->GetObjectivesLeft(), -1);
  // The event is static and the handler captures a local by reference, so it must not outlive the
  // test.
  WinCollectQuilts::AllQuiltsCollected.Remove(handler);
}
