/*
 * Runs one level from loading to the win and reads the scenery around the board on the way: loaded
 * actors, an animator's Stage, the cannons' turns and the reactions to winning. The order matters:
 * the early Stage is read before WinByHand, and the win handler is added before it so that the
 * event cannot be missed.
 */
#include "engine/animation/Animator.h"
#include "game/ui/hud/layout/ActorLoader.h"
#include "game/ui/hud/layout/WorldReactions.h"
#include "game/ui/hud/layout/actors/IdleActors.h"
#include "game/ui/hud/layout/scenery/Shooters.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

using LayoutSceneryTest = LevelTest;

// Gives the first match, inactive objects included, or null, so callers assert before they use it.
template <class T>
Ref<T> Find() {
  const auto found = FindComponents<T>(Inactive::Include);
  return found.empty() ? nullptr : found.front();
}

TEST_F(LayoutSceneryTest, TheHarbourSceneLoadsItsFolkFiresInTurnAndFollowsTheGoalToTheWin) {
  StartLevel("cannons");
  const auto loaders = FindComponents<ActorLoader>(Inactive::Include);
  ASSERT_EQ(loaders.size(), 8u);
  for (const auto& loader : loaders) EXPECT_TRUE(loader->Loaded()) << loader->prefabName;
  const auto orb = Find<OrbalonArrivingWinPercentageReactor>();
  ASSERT_TRUE(orb);
  Game().StepSeconds(1);
  EXPECT_EQ(orb->myAnimator->GetInteger("Stage"), 1) << "the reaction at 0 fires at once";

  const auto cannons = Find<ShooterController>();
  ASSERT_TRUE(cannons);
  // A set drops repeats, so four samples 1.5 s apart leave two entries only if both indices came
  // up.
  std::set<int> used;
  for (int i = 0; i < 4; ++i) {
    Game().StepSeconds(1.5);
    used.insert(cannons->currentCannonIndex);
  }
  EXPECT_EQ(used.size(), 2u) << "both cannons take turns";

  const auto frog = Find<GribbetLaunchNetActorController>();
  const auto hare = Find<WinPercentageActorController>();
  ASSERT_TRUE(frog && hare);
  bool won = false;
  const auto onWin = Match3Logic::OnWinGame.AddOwnerless([&] { won = true; });
  Level().WinByHand();
  EXPECT_EQ(orb->myAnimator->GetInteger("Stage"), 3);
  EXPECT_TRUE(StepUntil([&] { return won; }, 30));
  Match3Logic::OnWinGame.Remove(onWin);
  // The net may take up to 3 s of its own, counted from the win.
  EXPECT_TRUE(StepUntil([&] { return frog->netObject->ActiveSelf(); }, 3))
      << "the net is thrown a while after the win";
  EXPECT_TRUE(hare->reactions.back().consumed);
}

}  // namespace
