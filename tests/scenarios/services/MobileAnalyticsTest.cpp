#include "engine/system/Settings.h"
#include "platform/messaging/MessagingSdk.h"
#include "platform/storage/Files.h"
#include "scenarios/tutorials/TutorialsTest.h"

namespace quillmoor {
namespace {

class MobileAnalyticsTest : public TutorialsTest {};

// The tutorial steps marked for it are mirrored to the phone's own analytics, named by the step,
// with the tutorial's type and the step's number; the others are not.
TEST_F(MobileAnalyticsTest, TheFirstSwapIsMirroredWithItsTutorialAndItsStep) {
  Boot();
  PassTheTermsAndAgeGate();
  EXPECT_TRUE(platform::MessagingSdk::AnalyticsCollectionEnabled());
  StartLevel("first-ripples");
  WaitForTutorialText("tutorial_first_swap");
  Swap({2, 3}, {3, 3});
  Player().WaitUntil("the mirrored step",
                     [] { return !platform::MessagingSdk::LoggedEvents().empty(); });
  const auto& logged = platform::MessagingSdk::LoggedEvents();
  ASSERT_EQ(logged.size(), 1u) << "the age gate's steps are not marked";
  EXPECT_EQ(logged[0].name, "ftue_first_swap");
  EXPECT_EQ(logged[0].parameters.Dump(), R"({"tutorial_type":"ftue","tutorial_step":6})");
  const auto file = platform::files::TryRead(engine::Settings::GetString("data.dir") +
                                             "/device/mobile-analytics.json");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("ftue_first_swap"), std::string::npos);
}

}  // namespace
}  // namespace quillmoor
