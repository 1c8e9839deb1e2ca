/*
 * Checks the tools for testers one by one: the timing file, the reports of won levels, the frustum
 * gizmo, the wind check and the reporter's colour. The first three launch the game and look at
 * what comes out at the far end, such as the file on disk or the rows that the local server
 * received. The last two call plain code without a fixture.
 */
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/lines/LineRenderer.h"
#include "game/debug/qa/TestTools.h"
#include "game/match3/levels/document/CellInfo.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "local/LocalServices.h"
#include "local/qa/QaTracker.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

class TestToolsTest : public LevelTest {};

TEST_F(TestToolsTest, TheTimingFileKeepsTheCountTheSamplesAndTheirAverage) {
  Launch();
  const std::string file = "Logs/Timing.txt";
  const std::string path = platform::files::Join(platform::Folders::Data(), file);
  StopwatchService::AppendLongToFile(file, 40);
  // The file did not exist before. It holds the count, then one line for each sample, then the
  // average.
  EXPECT_EQ(platform::files::Read(path), "1\n40\n40");
  platform::files::Write(path, "2\n100\n300\n200");
  StopwatchService::AppendLongToFile(file, 50);
  // The sum is 100 + 300 + 50 = 450, and divided by 3 samples gives 150. The new sample goes in
  // ahead of the average, whose old value of 200 is replaced.
  EXPECT_EQ(platform::files::Read(path), "3\n100\n300\n50\n150");
  platform::files::Write(path, "2\n100\nlots\n200");
  // The sample that is no number must be noticed before writing begins, or the earlier samples
  // would be lost.
  EXPECT_THROW(StopwatchService::AppendLongToFile(file, 50), std::exception);
  EXPECT_EQ(platform::files::Read(path), "2\n100\nlots\n200") << "nothing is written then";
}

TEST_F(TestToolsTest, AWonLevelIsReportedWithItsTurnsAndTheNamesGoEscaped) {
  StartLevel("collect-ten");
  const Ref<SceneObject> holder = SceneObject::Create("Tracker");
  const auto tracker = holder->AddComponent<GameplayTracker>();
  // Sent unescaped, this name would end at Wren and bring a score field of its own, which the
  // score check at the end would notice.
  tracker->player = "Wren&score=1000";
  tracker->version = "1.0 beta";
  // Called by hand, because the level had already started when the tracker was added.
  tracker->Match3Logic_OnStartGame(0);
  Level().Play();
  Game().StepSeconds(1);
  EXPECT_GT(tracker->turns, 0);
  EXPECT_LT(tracker->turns, 999);
  const auto rows = local::LocalServices::Current().GetServer().Get<local::QaTracker>().Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].GetOr("player"), "Wren&score=1000");
  EXPECT_EQ(rows[0].GetOr("version"), "1.0 beta");
  EXPECT_EQ(rows[0].GetOr("turns"), std::to_string(tracker->turns));
  EXPECT_EQ(rows[0].GetOr("score"), std::to_string(tracker->score)) << "not the player's own field";
}

TEST_F(TestToolsTest, TheFrustumGizmoDrawsTheViewBoxOnlyWithTheTools) {
  Settings::Set("debug.tools", "true");
  Launch();
  Game().StepSeconds(1);
  const auto camera = Camera::Main();
  ASSERT_TRUE(camera);
  camera->sceneObject->AddComponent(*Type::Find("CameraFrustumGizmo"));
  Game().Step();
  Game().Step();
  const auto lines = camera->sceneObject->GetComponentInChildren<LineRenderer>();
  ASSERT_TRUE(lines);
  // A box has twelve edges. Drawn as one unbroken line, three of them must be gone over twice,
  // which makes 15 segments and so 16 points.
  EXPECT_EQ(lines->positions.size(), 16u);
  // The first segment runs along the width. The orthographic size is half the height, so a size of
  // 5 at an aspect of 2 gives a width of 20.
  const float width = std::abs(lines->positions[1].x - lines->positions[0].x);
  EXPECT_NEAR(width, 2 * camera->orthographicSize * camera->Aspect(), 1e-3f);
}

TEST(LevelAuditor, OnlyAnotherGravityCountsAsWind) {
  LevelInfo level;
  level.boards.emplace_back();
  level.boards[0].Cells.resize(4);
  EXPECT_FALSE(LevelAuditorCanvas::LevelContainsWind(level));
  PropertyInfo gravity;
  gravity.Name = PropertyInfo::GRAVITY_TOKEN;
  gravity.RawValue = Json(1);
  // One cell out of four is enough, and it is the third, so the search must go past the first
  // cells.
  level.boards[0].Cells[2].BoardPiece.Properties.Properties.push_back(gravity);
  EXPECT_TRUE(LevelAuditorCanvas::LevelContainsWind(level));
}

TEST(DebugReporterColour, IsEightHexDigits) {
  DebugReporter reporter;
  EXPECT_EQ(reporter.GetColorHexValue(), "FF00FFFF");
}

}  // namespace
}  // namespace quillmoor
