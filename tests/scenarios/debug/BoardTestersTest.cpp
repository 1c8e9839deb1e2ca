/*
 * Runs levels with the debug testers in place and checks their effect on the game: a stress tester
 * that makes swaps by itself and holds the level open, probes cast at the pieces, and data runs
 * that record a count for each win. A tester or controller is set up before the level it acts on
 * is started, after the game has launched and finished its start-up. In the data-run tests the
 * controller does not play, so the fixture makes the moves and the controller keeps the counts.
 */
#include "engine/json/Json.h"
#include "engine/loop/Application.h"
#include "engine/physics/Collider.h"
#include "game/debug/testers/ZRAutoMatcherTester.h"
#include "game/debug/testers/ZRBoardDataAcquisitionController.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/effects/powerups/PowerUpMoreMoves.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/tiles/AbstractTile.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

class BoardTestersTest : public LevelTest {
 protected:
  template <class T>
  Ref<T> Kept(const char* name) {
    // The object is marked to outlast scene changes, so a tester made ahead of StartLevel is still
    // there while the level runs.
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->KeepAcrossScenes();
    return object->AddComponent<T>();
  }
  /// A data run's controller on an object of its own, which plays no moves itself.
  static Ref<ZRBoardDataAcquisitionController> DataRun(bool saveDataToFile) {
    const Ref<SceneObject> holder = SceneObject::Create("DataAcquisition");
    // The object stays inactive while the component is added and its fields are set, so the
    // controller becomes active with autoplay already off and its file settings in place.
    holder->SetActive(false);
    const auto controller = holder->AddComponent<ZRBoardDataAcquisitionController>();
    controller->autoplay = false;
    controller->saveDataToFile = saveDataToFile;
    if (saveDataToFile) controller->fileNameSuffix = "test";
    holder->SetActive(true);
    return controller;
  }
};

TEST_F(BoardTestersTest, AStressTestHoldsTheLevelOpenWhileItSwapsAndReleasesItWhenItEnds) {
  Launch();
  Level().WaitForStartUp();
  const auto tester = Kept<ZRAutoMatcherTesterForDatAcquisition>("Tester");
  // The test steps about 5.2 seconds of the level, well short of these 40, so HasFinished is still
  // false when it is checked and only Terminate brings the end.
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

// The probes meet the very pieces they are cast at and change nothing; a sped-up data run lifts
// the frame-rate cap, and the data runs go on in the background.
TEST_F(BoardTestersTest, TheProbesMeetTheirPiecesAndAFastDataRunLiftsTheFrameCap) {
  Launch();
  Level().WaitForStartUp();
  StartLevel("collect-ten");
  Game().StepSeconds(1);  // The last landings settle.
  const auto tiles = Manager()->gameBoard()->GetAllTilesInBoard();
  // An entry in the tile list may be null, so the tile is checked before its collider is asked
  // for. Only tiles whose collider is there and enabled are counted, as a probe could not meet the
  // others.
  const int pieces =
      static_cast<int>(std::ranges::count_if(tiles, [](const Ref<AbstractTile>& tile) {
        const auto collider = tile ? tile->GetComponent<Collider>() : nullptr;
        return collider && collider->IsActiveAndEnabled();
      }));
  // Stops here when there is nothing to cast at, since the probe results below would then say
  // nothing.
  ASSERT_GT(pieces, 0);
  // The board's character stands in front of a piece or two, and the probe meets it there.
  EXPECT_GE(ZRAutoMatcherTesterBase::TestAllTileColliders(), pieces - 2);
  // The layout is taken before one tile is probed and compared half a second later, so a swap or a
  // fall set off by the probe would show as a difference.
  const std::vector<std::string> before = Rows();
  ZRAutoMatcherTesterBase::TestTileCollider(tiles.front());
  Game().StepSeconds(0.5);
  EXPECT_EQ(Rows(), before);

  const auto tester = Kept<ZRAutoMatcherTesterForDatAcquisition>("Tester");
  tester->testColliderOfTileToSwap = true;
  tester->testCollidersOfAllTilesOnStableBoard = true;
  tester->forcedTimeScale = 2;
  tester->switchesBeforeStoppingForStableBoard = 1;
  tester->secondsBeforeTestCanFinish = 20;
  tester->Init();
  // The target rate is read twice. Init leaves it at 0, and only with the level under way at a
  // time scale of 2 does it become the largest int, which ties the lifted cap to the run itself.
  EXPECT_EQ(Application::TargetFrameRate(), 0);
  StartLevel("collect-ten");
  Game().StepSeconds(3);
  EXPECT_EQ(Application::TargetFrameRate(), std::numeric_limits<int>::max());
  EXPECT_GT(tester->currentTotalSwitches(), 0) << "the probes leave the swaps going";
  tester->Terminate();

  // Read before the controller exists: the tester above has not switched background running on, so
  // the change seen below comes from adding the controller.
  EXPECT_FALSE(Application::RunInBackground());
  const Ref<SceneObject> holder = SceneObject::Create("DataAcquisition");
  holder->AddComponent<ZRBoardDataAcquisitionController>();
  EXPECT_TRUE(Application::RunInBackground());
}

TEST_F(BoardTestersTest, TwoDataRunsLeaveOneFileWithBothCounts) {
  Launch();
  Level().WaitForStartUp();
  const auto controller = DataRun(true);
  StartLevel("collect-ten");
  Level().Play();
  ASSERT_TRUE(Game().StepUntil([&] { return controller->MovesToWinList().size() == 1; }, 60));
  // No second StartLevel is called. The test waits until a board is at rest again and plays on,
  // while the same controller adds the second count to its list.
  Level().WaitForStableBoard();
  Level().Play();
  ASSERT_TRUE(Game().StepUntil([&] { return controller->MovesToWinList().size() == 2; }, 60));

  const std::string path = controller->FilePath();
  ASSERT_TRUE(platform::files::Exists(path)) << path;
  EXPECT_TRUE(platform::files::NameOf(path).starts_with("MovesToWin "));
  const Json counts = Json::Parse(platform::files::Read(path));
  // The file holds a JSON array with one count for each run. Two entries here and a single file in
  // the folder below show that the second save went into the first run's file.
  ASSERT_EQ(counts.Size(), 2u);
  EXPECT_GT(counts[0].IntOr(), 0);
  EXPECT_GT(counts[1].IntOr(), 0);
  EXPECT_EQ(
      platform::files::List(platform::files::Join(platform::Folders::Data(),
                                                  ZRBoardDataAcquisitionController::FOLDER_NAME))
          .size(),
      1u);
}

// A data run starts the level with the most moves there are; moves given on top of them keep that
// count instead of wrapping to a lost level, and a move still spends one.
TEST_F(BoardTestersTest, ADataRunsMostMovesStayTheMostWhenMoreMovesAreGiven) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Launch();
  Level().WaitForStartUp();
  // No file is wanted here; the run is set up only for its effect on the level's move count, which
  // it must have before the level starts.
  DataRun(false);
  StartLevel("collect-ten");
  // As gives null when the level is lost by something other than moves, so the assert below has to
  // come before the first use.
  const auto moves = Manager()->LoseCondition().As<LoseMoves>();
  ASSERT_TRUE(moves);
  ASSERT_EQ(moves->remainingMoves(), kMost);

  // With a 32-bit int the count stands at 2147483647, where a plain sum with 5 would overflow. It
  // has to stop at the top, and each of the three ways of giving moves is tried because each could
  // do its own adding.
  moves->GrantExtenderUnits(5);
  EXPECT_EQ(moves->remainingMoves(), kMost) << "moves bought at the end of a level";
  const Ref<SceneObject> powerUp = SceneObject::Create("MoreMoves");
  powerUp->AddComponent<PowerUpMoreMoves>()->Activate();
  EXPECT_EQ(moves->remainingMoves(), kMost) << "the more-moves power-up";
  moves->GrantExtraMoves(3);
  EXPECT_EQ(moves->remainingMoves(), kMost) << "moves from boosts";

  // One move takes the count from 2147483647 to 2147483646, so it is held at the top but not
  // frozen there.
  PlayBestMove();
  EXPECT_EQ(moves->remainingMoves(), kMost - 1);
}

}  // namespace
}  // namespace quillmoor
