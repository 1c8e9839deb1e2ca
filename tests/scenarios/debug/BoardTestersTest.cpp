#include "engine/json/Json.h"
#include "game/debug/testers/ZRAutoMatcherTester.h"
#include "game/debug/testers/ZRBoardDataAcquisitionController.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

class BoardTestersTest : public LevelTest {
 protected:
  template <class T>
  Ref<T> Kept(const char* name) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->KeepAcrossScenes();
    return object->AddComponent<T>();
  }
};

TEST_F(BoardTestersTest, AStressTestHoldsTheLevelOpenWhileItSwapsAndReleasesItWhenItEnds) {
  Launch();
  Level().WaitForStartUp();
  const auto tester = Kept<ZRAutoMatcherTesterForDatAcquisition>("Tester");
  tester->secondsBeforeTestCanFinish = 40;
  tester->switchesBeforeStoppingForStableBoard = 1;
  tester->chanceToDoFailSwitch = 0;
  tester->Init();
  StartLevel("collect-ten");
  Game().StepSeconds(0.2);
  EXPECT_TRUE(tester->HoldsLocks());
  Game().StepSeconds(5);
  EXPECT_GT(tester->currentTotalSwitches(), 0);
  EXPECT_FALSE(tester->HasFinished());
  tester->Terminate();
  EXPECT_TRUE(tester->HasFinished());
  EXPECT_FALSE(tester->HoldsLocks()) << "the end of the test gives the level its ending back";
}

TEST_F(BoardTestersTest, TwoDataRunsLeaveOneFileWithBothCounts) {
  Launch();
  Level().WaitForStartUp();
  const Ref<SceneObject> holder = SceneObject::Create("DataAcquisition");
  holder->SetActive(false);
  const auto controller = holder->AddComponent<ZRBoardDataAcquisitionController>();
  controller->autoplay = false;
  controller->fileNameSuffix = "test";
  holder->SetActive(true);
  StartLevel("collect-ten");
  Level().Play();
  ASSERT_TRUE(Game().StepUntil([&] { return controller->MovesToWinList().size() == 1; }, 60));
  Level().WaitForStableBoard();
  Level().Play();
  ASSERT_TRUE(Game().StepUntil([&] { return controller->MovesToWinList().size() == 2; }, 60));

  const std::string path = controller->FilePath();
  ASSERT_TRUE(platform::files::Exists(path)) << path;
  EXPECT_TRUE(platform::files::NameOf(path).starts_with("MovesToWin "));
  const Json counts = Json::Parse(platform::files::Read(path));
  ASSERT_EQ(counts.Size(), 2u);
  EXPECT_GT(counts[0].IntOr(), 0);
  EXPECT_GT(counts[1].IntOr(), 0);
  EXPECT_EQ(
      platform::files::List(platform::files::Join(platform::Folders::Data(),
                                                  ZRBoardDataAcquisitionController::FOLDER_NAME))
          .size(),
      1u);
}

}  // namespace
}  // namespace quillmoor
