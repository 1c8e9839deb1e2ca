/*
 * Works the date and time picker, first with limits of the test's own and then through the install
 * time window, and checks that the time travel window does not shift the clock. The picker tests
 * go through its fields as a user would, and the fields correct each other as year and month
 * change. An accepted date is followed into the save and on to the constraint that counts days
 * since install. The fixture boots to the title before each test, which is as far as these windows
 * need.
 */
#include "engine/ui/controls/Dropdown.h"
#include "game/config/abtest/constraints/Constraint.h"
#include "game/debug/popups/DateTimeWidget.h"
#include "game/debug/popups/NivoraDebugTimePopups.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

class TimePopupsTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    BootToTheTitle();
  }
  Ref<DateTimeWidget> OpenInstallTime() {
    WindowManager::Instance()->NavigateTo("NivoraDebugInstallTime");
    Player().WaitForText("Install Time");
    return FindComponent<DateTimeWidget>();
  }
  static void Choose(TimeField& field, const std::string& option) { field.SetValue(option); }
  static const std::vector<std::string>& Options(const TimeField& field) {
    return field._dropdown->Options();
  }
};

TEST_F(TimePopupsTest, ThePickerOffersTheYearsBeforeTheEndAndDaysThatFollowYearAndMonth) {
  const auto picker = OpenInstallTime();
  picker->Init(DateTime(2020, 1, 1), DateTime(2025, 6, 30), true, DateTimeKind::Utc);
  // The end lies in 2025, and its year is not offered. The first entry is empty and stands for
  // nothing chosen.
  EXPECT_EQ(Options(picker->_year),
            (std::vector<std::string>{"", "2020", "2021", "2022", "2023", "2024"}));
  EXPECT_TRUE(Options(picker->_day).empty()) << "no days before a year and a month";
  EXPECT_FALSE(picker->IsValidDateTime());

  Choose(picker->_year, "2024");
  Choose(picker->_month, DateTimeWidget::IntToMonthName(2));
  EXPECT_EQ(Options(picker->_day).back(), "29");
  Choose(picker->_day, "29");
  // The 29th no longer exists after this change. The selection moves down to the last day there is
  // and is not cleared.
  Choose(picker->_year, "2023");
  EXPECT_EQ(Options(picker->_day).back(), "28") << "a common year has no 29 February";
  EXPECT_EQ(picker->_day.curSelectionValueString(), "28");

  Choose(picker->_month, DateTimeWidget::IntToMonthName(1));
  Choose(picker->_day, "31");
  // The same correction through the month: the 31st of January becomes the 30th of April.
  Choose(picker->_month, DateTimeWidget::IntToMonthName(4));
  EXPECT_EQ(picker->_day.curSelectionValueString(), "30");

  EXPECT_FALSE(picker->IsValidDateTime()) << "the time is shown and not chosen";
  Choose(picker->_hour, "00");
  // Index 0 is the empty option, so midnight has index 1 but value 0. The index is what tells
  // midnight from an hour not chosen.
  EXPECT_EQ(picker->_hour.curSelectionIndex, 1);
  EXPECT_EQ(picker->_hour.curSelectionValue(), 0);
  Choose(picker->_minute, "45");
  ASSERT_TRUE(picker->IsValidDateTime());
  // The day was never chosen as 30; it is the corrected one from the change of month above.
  EXPECT_EQ(picker->GetDateAndTime(), DateTime(2023, 4, 30, 0, 45, 0, DateTimeKind::Utc));

  picker->UnsetDate();
  EXPECT_FALSE(picker->IsValidDateTime());
  EXPECT_EQ(picker->_year.curSelectionValue(), 0);
}

TEST_F(TimePopupsTest, AnAcceptedInstallTimeIsWhatTheDaysSinceInstallCountFrom) {
  const auto user = Service::Get<MemoryCard>()->user;
  DaysSinceInstallConstraint tenDays;
  tenDays.minimumDaysSinceInstall = 10;
  EXPECT_FALSE(tenDays.ConstraintSatisfied()) << "a new player";

  const auto picker = OpenInstallTime();
  // Fourteen days are comfortably more than the ten that the constraint asks for, so the time of
  // day cannot tip the result.
  const DateTime twoWeeksAgo = Service::Get<TimeService>()->UtcNow().AddDays(-14);
  picker->SetDate(twoWeeksAgo.WithKind(DateTimeKind::Utc));
  ASSERT_TRUE(picker->IsValidDateTime());
  Player().Tap("Accept");
  Player().WaitUntilGone("Install Time");
  const DateTime stored = user->GetTimeOfInitialGameInstall();
  EXPECT_EQ(stored.Year(), twoWeeksAgo.Year());
  EXPECT_EQ(stored.Month(), twoWeeksAgo.Month());
  EXPECT_EQ(stored.Day(), twoWeeksAgo.Day());
  EXPECT_TRUE(tenDays.ConstraintSatisfied());
}

TEST_F(TimePopupsTest, TimeTravelLeavesTheClockAsItIs) {
  WindowManager::Instance()->NavigateTo("NivoraDebugTimeTravel");
  Player().WaitForText("Time Travel");
  const DateTime before = Service::Get<TimeService>()->UtcNow();
  Player().Tap("Now");
  Player().Tap("Accept");
  Player().WaitUntilGone("Time Travel");
  const DateTime after = Service::Get<TimeService>()->UtcNow();
  // The clock runs on while the window is handled, so the two times cannot be equal. Less than a
  // minute forward and never back counts as unchanged.
  EXPECT_LT(TimeSpan(after.Ticks() - before.Ticks()).TotalSeconds(), 60);
  EXPECT_GE(after.Ticks(), before.Ticks());
  EXPECT_FALSE(FindComponent<NivoraDebugTimeTravelPopup>())
      << "the window is made afresh each time";
}

}  // namespace
}  // namespace quillmoor
