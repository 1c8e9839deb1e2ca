/*
 * Checks how a level's difficulty shows in the village, on the popup before the level, in the
 * level's HUD and on the win screen. Three tests boot the game, fill the save with won levels up
 * to the one before the target, and then read the play button's sprite and the texts around it.
 * The last test builds a small widget from inline JSON and drives its difficulty configurators
 * directly, to see what happens when a difficulty has no entry.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/difficulty/DifficultyConfigurators.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

/// Hard and super hard levels announce themselves on the screens around them.
class DifficultyLooksTest : public LevelTest {
 protected:
  void ReachVillageBefore(int level) {
    Boot();
    PassTheTermsAndAgeGate();
    // Nodes are counted from zero, so a target of 12 records nodes 0 to 10 as won and leaves the
    // twelfth level as the next one. The wins must be in place before Start is tapped, because the
    // village is read right after it.
    for (int won = 0; won < level - 1; ++won)
      Service::Get<MemoryCard>()->planetProgression->AddOrUpdateProgression("Primary", "levelNodes",
                                                                            won, 1, 0);
    Player().Tap("Start");
    Player().WaitForScene("2_Metagame");
    TakeTheWelcomeReward();
  }
  static std::string PlayButtonSprite() {
    const Ref<SceneObject> button = SceneObject::Find("NextLevel");
    // A missing button gives an empty name, so the comparison fails with a readable message
    // instead of the test dereferencing null.
    return button ? button->GetComponent<Image>()->sprite->name : "";
  }
  void Shoot(const std::string& name) {
    // Pictures are taken only when the environment names a folder; otherwise the call does nothing
    // and the test's checks are unaffected.
    if (const char* folder = std::getenv("DIFFICULTY_SHOTS"))
      Game().Screenshot(folder + ("/" + name));
  }
};

TEST_F(DifficultyLooksTest, AHardLevelIsAnnouncedFromThePlayButtonToTheWin) {
  ReachVillageBefore(12);
  Player().WaitForText("Hard level");
  Player().WaitForText("+10");
  EXPECT_EQ(PlayButtonSprite(), "Button_Berry");
  Shoot("village-hard.png");

  Player().Tap("NextLevel");
  Player().WaitFor("NivoraPreLevelPopup");
  Player().WaitForText("Hard level");
  Game().StepSeconds(1);
  Shoot("pre-level-hard.png");
  Player().Tap("Play");
  Level().WaitForStableBoard();
  Player().WaitFor("HudFlameHard(Clone)");
  Shoot("level-hard.png");

  // The win is forced through the state machine, so the test does not depend on how the board
  // plays out.
  Manager()->logic->ChangeStateToWinGame();
  Player().WaitForText("Hard level beaten!");
  Game().StepSeconds(3);
  Shoot("win-hard.png");
}

TEST_F(DifficultyLooksTest, ASuperHardLevelTurnsThePlayButtonPlum) {
  ReachVillageBefore(31);
  Player().WaitForText("Super hard level");
  Player().WaitForText("+20");
  EXPECT_EQ(PlayButtonSprite(), "Button_Plum");
  Shoot("village-super-hard.png");
}

TEST_F(DifficultyLooksTest, ANormalLevelLooksAsItAlwaysDid) {
  ReachVillageBefore(3);
  Game().StepSeconds(1);
  EXPECT_EQ(PlayButtonSprite(), "Button_Moss");
  EXPECT_TRUE(apps::Onlooker::Find("Pill").empty());
}

TEST_F(DifficultyLooksTest, AMissingEntryFallsBackToTheDefaultDifficulty) {
  // The maps have gaps on purpose: the toggle has no Normal entry and the flag has no SuperHard
  // one. With _executeOnAwake off, the explicit calls below are what set the difficulty.
  AddContent(R"({"template": "TestDifficultyWidget", "components": {
    "GameObjectToggleDifficultyConfigurator": {"_executeOnAwake": false, "_difficultyMap": {"Hard": "A", "SuperHard": "B"}}},
    "children": {"A": {}, "B": {}, "Flag": {"components": {"ActivatorDifficultyConfigurator": {
      "_executeOnAwake": false, "_targetGameObject": ".", "_difficultyMap": {"Normal": false, "Hard": true}}}}}})");
  Boot();
  const Ref<SceneObject> widget = Instantiate(Assets::Get<SceneObject>("TestDifficultyWidget"));
  const auto toggle = widget->GetComponent<GameObjectToggleDifficultyConfigurator>();
  const auto flag = widget->transform->Find("Flag")->sceneObject;
  const auto activeOnes = [&] {
    std::string active;
    // Names are joined in this fixed order, so "AFlag" means that A and Flag are on and B is off.
    for (const char* name : {"A", "B", "Flag"})
      if (widget->transform->Find(name)->sceneObject->ActiveSelf()) active += name;
    return active;
  };
  toggle->SetupWithDifficulty(MessagedDifficultyCategory::SuperHard);
  flag->GetComponent<ActivatorDifficultyConfigurator>()->SetupWithDifficulty(
      MessagedDifficultyCategory::SuperHard);  // Has no entry, so the normal one holds.
  EXPECT_EQ(activeOnes(), "B");
  toggle->SetupWithDifficulty(MessagedDifficultyCategory::Hard);
  flag->GetComponent<ActivatorDifficultyConfigurator>()->SetupWithDifficulty(
      MessagedDifficultyCategory::Hard);
  EXPECT_EQ(activeOnes(), "AFlag");
  toggle->SetupWithDifficulty(MessagedDifficultyCategory::Normal);
  // With no entry for Normal the toggle switches off both A and B. The flag was not set up again,
  // so it is still on from Hard.
  EXPECT_EQ(activeOnes(), "Flag");
  EXPECT_EQ(toggle->currentDifficulty, MessagedDifficultyCategory::Normal);
}

}  // namespace
}  // namespace quillmoor
