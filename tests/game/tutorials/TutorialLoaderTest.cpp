/*
 * Checks how tutorials are looked up by trigger id and kind, and what the loader answers when
 * there is neither a save nor a tutorial system. The fixture writes a trigger table as content and
 * gives it to the loader through Init, and the tests then query that one table.
 */
#include "game/tutorials/TutorialLoader.h"

#include "game/tutorials/TutorialTriggerData.h"
#include "game/tutorials/core/TutorialData.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using Type = TutorialTrigger::TriggerType;

/// The loader's lookups over a table of triggers written as in content.
class TutorialLoaderTest : public EngineTest {
 protected:
  TutorialLoaderTest() {
    // The order of the rows matters: for pond and LevelId the first is disabled, the second is of
    // another kind, and the third wins over the fourth, so the answer is TutorialB.
    AddContent(R"([
      {"asset": "TutorialA", "type": "TutorialData"},
      {"asset": "TutorialB", "type": "TutorialData"},
      {"asset": "LoaderTestTriggers", "type": "TutorialTriggerData", "triggers": [
        {"triggerId": "pond", "triggerType": "LevelId", "tutorialData": "TutorialA", "enabled": false},
        {"triggerId": "pond", "triggerType": "PreLevel", "tutorialData": "TutorialA"},
        {"triggerId": "pond", "triggerType": "LevelId", "tutorialData": "TutorialB"},
        {"triggerId": "pond", "triggerType": "LevelId", "tutorialData": "TutorialA"},
        {"triggerId": "mill", "triggerType": "WindowShown"}]}])");
    loader = Make<TutorialLoader>();
    loader->Init(Assets::Get<TutorialTriggerData>("LoaderTestTriggers"));
  }

  Ref<TutorialLoader> loader;
};

TEST_F(TutorialLoaderTest, TheFirstEnabledEntryOfTheIdAndKindIsFound) {
  const auto data = loader->GetTutorialDataForTrigger("pond", Type::LevelId);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->name, "TutorialB") << "a disabled entry and one of another kind are passed over";
  EXPECT_EQ(loader->GetTutorialDataForTrigger("pond", Type::PreLevel)->name, "TutorialA");
  EXPECT_FALSE(loader->TriggerHasTutorial("Pond", Type::LevelId)) << "ids are compared exactly";
  EXPECT_FALSE(loader->TriggerHasTutorial("mill", Type::WindowShown)) << "it names no tutorial";
  // The entry itself is found even without a tutorial, so the two lookups differ for mill.
  EXPECT_TRUE(loader->GetTutorialTrigger("mill", Type::WindowShown));
  EXPECT_FALSE(loader->TriggerHasTutorial("pond", Type::QuestUnlocked));
}

TEST_F(TutorialLoaderTest, WithoutASaveNothingCountsAsDoneAndNoTutorialRuns) {
  EXPECT_FALSE(loader->HasUserCompletedExecutedTutorialTrigger("pond", Type::LevelId));
  EXPECT_FALSE(loader->isRunningTutorial());
  // The expected error is declared before the call that raises it.
  ExpectError("no tutorial system");
  loader->LoadTutorial("pond", Type::LevelId);
  EXPECT_FALSE(loader->isRunningTutorial());
}

}  // namespace
}  // namespace quillmoor
