#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"
#include "scenarios/tutorials/TutorialsTest.h"

namespace quillmoor {
namespace {

// The collectibles' event hears from the tutorials which levels open with a tutorial still to
// come, and drops nothing there; once the tutorial is done, the level is like any other.
TEST_F(TutorialsTest, CollectiblesWaitForALevelsTutorialToBeDone) {
  ReachTheVillage();
  const auto& toCome = EventInstanceMatch3CollectibleSpawner::levelHasTutorialToCome;
  ASSERT_TRUE(toCome);
  EXPECT_TRUE(toCome("autumn-path"));
  EXPECT_FALSE(toCome("sunny-meadow")) << "a level without a tutorial of its own";
  Saved()->MarkTriggerExecuted("autumn-path", TutorialTrigger::TriggerType::LevelId);
  EXPECT_FALSE(toCome("autumn-path"));
}

}  // namespace
}  // namespace quillmoor
