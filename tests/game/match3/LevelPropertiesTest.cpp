/*
 * Checks that level properties look up the win and lose conditions in their own hierarchy and
 * report whether they found them.
 */
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/render/camera/LevelProperties.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using LevelPropertiesTest = EngineTest;

TEST_F(LevelPropertiesTest, FindsTheConditionsUnderItAndSaysWhenThereAreNone) {
  const auto level = SceneObject::Create("Level");
  const auto properties = level->AddComponent<LevelProperties>();
  // A failed search is not final: the same component is asked again below, once the conditions
  // exist.
  EXPECT_FALSE(properties->TryWinConditionsSetup());
  EXPECT_FALSE(properties->TryLoseConditionsSetup());

  const auto goals = SceneObject::Create("Goals");
  goals->transform->SetParent(level->transform);
  // The goals object is switched off, so the search has to include inactive children. The lose
  // condition sits on the level object itself.
  goals->SetActive(false);
  const auto collect = goals->AddComponent<WinCollectTiles>();
  const auto moves = level->AddComponent<LoseMoves>();
  EXPECT_TRUE(properties->TryWinConditionsSetup());
  EXPECT_EQ(properties->winConditions, Ref<AbstractWinCondition>(collect));
  EXPECT_TRUE(properties->TryLoseConditionsSetup());
  EXPECT_EQ(properties->loseConditions, Ref<AbstractLoseCondition>(moves));
}

}  // namespace
}  // namespace quillmoor
