/*
 * Checks two small audio helpers: the lookup of snapshot records by scene or name, and the watcher
 * for the device's own music player, which removes itself where it cannot tell what is playing.
 */
#include "game/audio/IPodPlayerEventsHandler.h"
#include "game/audio/SnapshotData.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using AudioRecordsTest = EngineTest;

TEST_F(AudioRecordsTest, ASnapshotIsFoundByItsSceneOrItsNameAndAMissingOneIsNamed) {
  const std::vector<SnapshotData> records{{.snapshotName = "Calm", .sceneName = "2_Metagame"},
                                          {.snapshotName = "Busy", .sceneName = "3_Match3"},
                                          {.snapshotName = "Later", .sceneName = "3_Match3"}};
  // Two records share this scene and the first wins. The result points into the caller's list, so
  // it lives only as long as that list.
  EXPECT_EQ(SnapshotData::GetSnapshotForScene(&records, "3_Match3"), &records[1]);
  EXPECT_EQ(SnapshotData::GetSnapshotDataWithName(&records, "Calm"), &records[0]);

  ExpectError("No SnapshotData found for scene 1_Splash");
  EXPECT_EQ(SnapshotData::GetSnapshotForScene(&records, "1_Splash"), nullptr);
  ExpectError("List null");
  EXPECT_EQ(SnapshotData::GetSnapshotDataWithName(nullptr, "Calm"), nullptr);
}

TEST_F(AudioRecordsTest, TheMusicPlayerWatcherLeavesAtOnceWhereItCannotTell) {
  int checks = 0;
  IPodPlayerEventsHandler::OnIPodPlayStatusChecked.AddOwnerless([&] { ++checks; });
  EXPECT_FALSE(IPodPlayerEventsHandler::Instance()->IsIPodPlaying());
  Step();
  // One frame after the question the component is gone, and four more seconds bring no status
  // event.
  EXPECT_FALSE(FindComponent<IPodPlayerEventsHandler>());
  StepSeconds(4);
  EXPECT_EQ(checks, 0);
}

}  // namespace
}  // namespace quillmoor
