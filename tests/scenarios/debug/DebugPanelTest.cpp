/*
 * Works the testers' slide-in panel by tapping its button and rows, and checks its pages, its
 * place beside the console and the log button, and the values it stores. Most tests boot to the
 * title with the debug tools on and open the panel, whose singleton then leads to the home page,
 * the current page and their rows. Rows are found by their text, so a tap that changes a row is
 * followed by a wait for the new text.
 */
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/window/Screen.h"
#include "game/config/stratification/PlayerStratificationService.h"
#include "game/debug/console/DebugScreen.h"
#include "game/debug/panel/Match3SystemInformation.h"
#include "game/debug/panel/Match3SystemInformationPage.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/storage/Preferences.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

class DebugPanelTest : public ScenarioTest {
 protected:
  void BootWithTools() {
    Settings::Set("debug.tools", "true");
    BootToTheTitle();
  }
  Ref<Match3SystemInformation> OpenPanel() {
    Player().Tap("PanelButton");
    // Waiting for a row of the home page makes sure that the page is up before a test reads it.
    Player().WaitForText("Traveler Options >>> ");
    return Match3SystemInformation::Instance();
  }
  // Keeps the order of the rows on the page, so a test can check a row by its position.
  static std::vector<std::string> Labels(Ref<Match3SystemInformationPage> page) {
    std::vector<std::string> labels;
    for (const auto& row : page->Rows()) labels.push_back(row->StringLine());
    return labels;
  }
};

TEST_F(DebugPanelTest, WithoutTheToolsThereIsNoPanel) {
  BootToTheTitle();
  EXPECT_FALSE(Match3SystemInformation::Instance());
  EXPECT_FALSE(SceneObject::Find("DebugTools"));
  EXPECT_FALSE(SceneObject::Find("PanelButton"));
}

TEST_F(DebugPanelTest, TheHomePageWelcomesAndListsTheServicesPages) {
  BootWithTools();
  const auto panel = OpenPanel();
  ASSERT_TRUE(panel);
  const auto labels = Labels(panel->GetHomePage());
  // The first three rows are read by index below, so there must be at least three.
  ASSERT_GE(labels.size(), 3u);
  EXPECT_EQ(labels[0], "");
  // Only the start is compared, because the row goes on after the line break.
  EXPECT_TRUE(labels[1].starts_with("Welcome Weary Traveler\n")) << labels[1];
  EXPECT_EQ(labels[2], "Traveler Options >>> ");
  // These rows are looked for anywhere in the list, so their order is not part of what is checked.
  for (const char* expected :
       {"A/B Tests", "Player Engagement Stratification Service", "Debug Windows >>> "}) {
    EXPECT_NE(std::ranges::find(labels, expected), labels.end()) << expected;
  }
  EXPECT_EQ(std::ranges::find(labels, "Back"), labels.end()) << "the home page has no way back";
}

TEST_F(DebugPanelTest, TheOpenPanelKeepsBelowTheConsoleAndClearOfTheLogButton) {
  BootWithTools();
  const auto panel = OpenPanel();
  Game().StepSeconds(1);
  const float covered = DebugScreen::CoveredTop();
  ASSERT_GT(covered, 0) << "the console's header is up";
  const Rect frame = panel->GetComponent<RectTransform>()->ScreenRect();
  // Bounds count up from the bottom, so the panel's top edge is y plus height. On a screen 1000
  // high with 60 covered by the header, that edge may reach 940, with half a unit allowed for
  // rounding.
  EXPECT_LE(frame.y + frame.height, Screen::Size().y - covered + 0.5f);
  const Rect logButton =
      SceneObject::Find("ConsoleButton")->GetComponent<RectTransform>()->ScreenRect();
  EXPECT_GE(logButton.x, frame.x + frame.width - 0.5f) << "beside the panel, not over it";
  // The rows are checked besides the frame, because a row's own rectangle could reach past the
  // edge of the panel.
  for (const auto& row : panel->GetHomePage()->Rows()) {
    EXPECT_FALSE(row->GetComponent<RectTransform>()->ScreenRect().Overlaps(logButton))
        << row->StringLine();
  }
}

TEST_F(DebugPanelTest, TheWindowAnimationSwitchStoresTheComplementAndOpensAtOnce) {
  BootWithTools();
  OpenPanel();
  Player().Tap("Traveler Options >>> ");
  Player().Tap("Window Animation On");
  Player().WaitForText("Window Animation Off");
  // Off is stored as the bitwise complement of the value for on: ~1 is -2. Switching back on at
  // the end of the test stores 1 again.
  EXPECT_EQ(platform::Preferences::GetInt(Match3SystemInformation::kWindowAnimationKey), -2);
  Player().Tap("Back");
  Player().Tap("PanelButton");  // closes
  // The panel gets time to fold to a width of exactly 0, which is the starting point for the
  // opening measured next.
  Game().StepSeconds(1.2);
  const auto panel = Match3SystemInformation::Instance();
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_EQ(panel->_rectTransform->Size().x, 0);

  Player().Tap("PanelButton");
  // Two frames are too few for a slide to finish, so reaching half the canvas width by now means
  // that the panel skipped its animation. The area beside it is measured in the same frame and is
  // still narrower.
  Game().Step();
  Game().Step();
  EXPECT_EQ(panel->_rectTransform->Size().x, panel->_canvasRectTransform->Size().x / 2)
      << "with the animation off the panel opens at once";
  EXPECT_LT(panel->_leftSideOfMenuButtonToExitRectTransform->Size().x,
            panel->_canvasRectTransform->Size().x / 2)
      << "while the area beside it still widens";
  Player().Tap("Traveler Options >>> ");
  Player().Tap("Window Animation Off");
  Player().WaitForText("Window Animation On");
  EXPECT_EQ(platform::Preferences::GetInt(Match3SystemInformation::kWindowAnimationKey), 1);
}

TEST_F(DebugPanelTest, AButtonThatClosesThePanelStillRunsItsAction) {
  BootWithTools();
  OpenPanel();
  Player().Tap("A/B Tests");
  Player().WaitFor("ABTestDebugPopup");
  const auto panel = Match3SystemInformation::Instance();
  // Closing the panel also lets go of both pages, so a row's action cannot count on finding them,
  // and a page has to be fetched again after the panel is reopened.
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_FALSE(panel->GetHomePage());
  EXPECT_FALSE(panel->GetCurrentPage());
}

TEST_F(DebugPanelTest, TheEngagementPageSetsTheTierFromTheSliderAndResets) {
  BootWithTools();
  const auto panel = OpenPanel();
  Player().Tap("Player Engagement Stratification Service");
  Player().WaitForText("Apply Engagement Value");
  const auto page = panel->GetCurrentPage();
  // As gives null for rows of other kinds, so only a slider row is kept, and the last one if there
  // were several.
  Ref<Match3SystemInformationSlider> slider;
  for (const auto& row : page->Rows()) {
    if (const auto found = row.As<Match3SystemInformationSlider>()) slider = found;
  }
  ASSERT_TRUE(slider);
  EXPECT_EQ(slider->StringLine(), "Set Engagement Value: 0");
  // The value is set on the control itself, and the row's text has to follow. A whole number shows
  // without decimals, as 0 does above, and 2.5 shows with one.
  slider->_slider->SetValue(2.5f);
  EXPECT_EQ(slider->StringLine(), "Set Engagement Value: 2.5");
  Player().Tap("Apply Engagement Value");
  const auto service = Service::Get<PlayerStratificationService>();
  EXPECT_NE(service->GetEngagementTier(TierDefaultValue::Empty), "");
  // A copy taken before the reset, so the last check speaks of the tier as it was then.
  const std::string tier = service->GetEngagementTier(TierDefaultValue::Empty);

  // One tap makes one active day. The reset that follows has to clear both the day and the tier,
  // and it closes the panel as well.
  Player().Tap("Create Engagement Day");
  EXPECT_EQ(service->GetNextSetOfActiveDays().size(), 1u);
  Player().Tap("Reset Engagement Data");
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_TRUE(service->GetNextSetOfActiveDays().empty());
  EXPECT_EQ(service->GetEngagementTier(TierDefaultValue::Empty), "");
  EXPECT_FALSE(tier.empty());
}

}  // namespace
}  // namespace quillmoor
