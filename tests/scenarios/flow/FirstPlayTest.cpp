/*
 * Takes a new player by taps from the title into the village, on into levels and back, and checks
 * on the way the level number, coins, lives, music and the save file. Most tests enter the
 * village, open a board with StartNextLevel and end it early, by forcing the win or by spending
 * the last move. Coming back takes time, so they wait for the village scene and its texts before
 * they go on.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/config/LevelConfigs.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/meta/world/IHideable.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/player/Wallet.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "platform/storage/Files.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

/// A new player's way from the splash into the levels and back, by taps.
class FirstPlayTest : public LevelTest {
 protected:
  // Taps in the order given, so each name has to be within reach once the one before it has been
  // tapped.
  void TapThrough(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) Player().Tap(name);
  }
  // Does not boot the game itself; it picks up a start already under way at its first window.
  void ReachVillageFromTheTerms() {
    Player().WaitForFirstWindow();
    EnterTheVillage();
    TakeTheWelcomeReward();
  }
  // Returns with the board at rest, so that the caller can make a move or end the level at once.
  void StartNextLevel() {
    TapIntoTheNextLevel();
    Level().WaitForStableBoard();
  }
  static Shared<InventoryService> Inventory() { return Service::Get<InventoryService>(); }
};

TEST_F(FirstPlayTest, AWinLeadsToTheNextLevelAndBackToTheVillage) {
  BootIntoTheVillage();
  EXPECT_EQ(Service::Get<MemoryCard>()->user->GetAge(), 34);
  StartNextLevel();
  Manager()->logic->ChangeStateToWinGame();
  Player().Tap("WinPopup/Scrim");
  Player().WaitForScene("2_Metagame");
  Player().WaitForText("Level 2");
  StartNextLevel();
}

TEST_F(FirstPlayTest, TheWinPopupsButtonNamesTheNextLevelAndGreysOutAtTheEndOfTheMap) {
  // Gives the button's number and its sprite's name, read afresh at each call so that a wait can
  // poll them. The wait for the number comes first, because front() needs a button to have been
  // found.
  const auto nextButton = [this] {
    Player().WaitFor("WinPopup/NextLevel/Number");
    const auto button = Onlooker::Find("WinPopup/NextLevel").front();
    return std::pair(button->transform->Find("Number/Label")->GetComponent<Text>()->GetText(),
                     button->GetComponent<Image>()->sprite->name);
  };
  // Counts levels from 0: winLevels(10) records 0 to 9, so the eleventh level is played next and
  // its win popup names level 12.
  const auto winLevels = [](int count) {
    for (int level = 0; level < count; ++level) {
      Service::Get<MemoryCard>()->planetProgression->AddOrUpdateProgression("Primary", "levelNodes",
                                                                            level, 3, 100);
    }
  };
  // As the players of the generous rewards' test see it.
  const auto winWithTheButton = [] {
    // Switched on before the win, so that the popup finds it set when it opens.
    Manager()->endGameConfig->skipToNextLevelEnabled = true;
    Manager()->logic->ChangeStateToWinGame();
  };
  BootIntoTheVillage();
  winLevels(10);
  StartNextLevel();
  winWithTheButton();
  Player().WaitUntil("the next level's number", [&] { return nextButton().first == "12"; });
  EXPECT_NE(nextButton().second, "Button_Stone");
  // The first tap shows the boost that this level unlocks.
  Player().Tap("WinPopup/BackToStory");
  Player().Tap("NivoraBoostUnlockedPopup/Buy");
  Player().WaitUntilGone("NivoraBoostUnlockedPopup");
  Player().Tap("WinPopup/BackToStory");
  Player().WaitForScene("2_Metagame");

  const int levels = LevelDataController::GetNumberOfLevelNodesInMap(
      GameManager::Instance()->mapConfig, "Primary");
  // Records every level but the last, so the one played now is the end of the map and its popup
  // has no next level to offer.
  winLevels(levels - 1);
  StartNextLevel();
  winWithTheButton();
  Player().WaitUntil("the grey button", [&] { return nextButton().second == "Button_Stone"; });
}

TEST_F(FirstPlayTest, AWinAndWhatItBroughtAreThereAtTheNextStart) {
  // This whole start, with its win, is over before the file is read and before the second start
  // below.
  PlayAnEarlierStart([this] {
    ReachVillageFromTheTerms();
    StartNextLevel();
    Manager()->logic->ChangeStateToWinGame();
    Player().Tap("WinPopup/Scrim");
    Player().WaitForScene("2_Metagame");
    Player().WaitForText("Level 2");
  });
  const std::string file =
      platform::files::Read(QuillmoorConstants::JSON_PERSISTENT_FULL_PATH() + "SaveGame.json");
  // The length of 9 is given because the literal holds zero bytes; without it the string would end
  // at the first one and be empty.
  EXPECT_EQ(file.substr(0, 9), std::string("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF", 9));
  EXPECT_EQ(file.back(), '\x0B');
  // A card of its own reads the file before the game boots again, so these numbers come from the
  // disk and not from the running game.
  const auto saved = MakeShared<MemoryCard>(MakeShared<TimeService>());
  saved->Initialize("");
  const int coins = saved->GetNumberOfCoinsInInventory(),
            stars = saved->wallet->GetCurrency("STARS");
  // Without this, the comparison after the restart could pass with no stars on either side.
  EXPECT_GT(stars, 0);

  Boot();
  Player().Tap("Accept all");  // The title screen asks this adult for the privacy choices.
  Player().Tap("Start");
  Player().WaitForScene("2_Metagame");
  Player().WaitForText("Level 2");
  EXPECT_EQ(Service::Get<MemoryCard>()->GetNumberOfCoinsInInventory(), coins);
  EXPECT_EQ(Inventory()->stars(), stars);
  // The won level has cost no life.
  EXPECT_EQ(Inventory()->currentLives(), Inventory()->maxLives());
}

TEST_F(FirstPlayTest, TheMusicGoesFromTheTitleToTheFirstRoomToTheBoardAndItsReward) {
  const auto music = [] { return AudioManager::Instance()->currentMusicTrack(); };
  Boot();
  PassTheTermsAndAgeGate();
  Player().WaitFor("HomeMain/Start");
  EXPECT_EQ(music(), "MX_Title");
  Player().Tap("Start");
  Player().WaitForScene("2_Metagame");
  TakeTheWelcomeReward();
  // Polled, since the track may change only some time after the scene has come.
  Player().WaitUntil("the mill's music", [&] { return music() == "MX_Workshop"; });

  StartNextLevel();
  // Only the beginning of the name is compared, so it does not matter which of the board's tracks
  // plays.
  Player().WaitUntil("the board's music", [&] { return music().starts_with("M3_Board"); });
  Manager()->logic->ChangeStateToWinGame();
  Player().WaitUntil("the reward music", [&] { return music() == "M3_Reward"; });
}

TEST_F(FirstPlayTest, ThePlayButtonStepsAsideWithItsGroup) {
  BootIntoTheVillage();
  Player().WaitFor("NextLevel");
  const auto buttons = Service::Get<MetaGameObjectGroupManager>()->GetItemsInGroups<IHideable>(
      false, {}, {"PlayButtonHudComponent"});
  // The group must hold this one button, or hiding the first item would prove nothing about the
  // one on the screen.
  ASSERT_EQ(buttons.size(), 1u);
  buttons[0]->Hide();
  EXPECT_FALSE(Onlooker::Sees("NextLevel"));
  buttons[0]->Show();
  Player().WaitFor("NextLevel");
}

TEST_F(FirstPlayTest, ALossCostsALifeAndLeadsBackToTheSameLevel) {
  BootIntoTheVillage();
  StartNextLevel();
  // With a single move left, one move loses the level; the offer of more moves and the retry popup
  // then have to be closed to get back.
  Manager()->LoseCondition().As<LoseMoves>()->SetRemainingMoves(1);
  Level().MakeBestMove();
  TapThrough({"NivoraExtenderScreen/Close", "NivoraRetryPopup/Close"});
  Player().WaitForScene("2_Metagame");
  Player().WaitForText("Level 1");
  EXPECT_EQ(Inventory()->currentLives(), Inventory()->maxLives() - 1);
  StartNextLevel();
}

TEST_F(FirstPlayTest, WithoutALifeThePlayButtonSellsARefill) {
  BootIntoTheVillage();
  while (Inventory()->currentLives() > 0) Inventory()->ConsumeLife();
  // Adds the full price of 900 to whatever the player owns, so the refill can be paid for and must
  // leave exactly the earlier balance.
  Inventory()->AddCoins(900);
  const int coins = Inventory()->coins();
  TapThrough({"NextLevel", "Refill"});
  Player().WaitUntilGone("Refill");
  EXPECT_EQ(Inventory()->currentLives(), Inventory()->maxLives());
  EXPECT_EQ(Inventory()->coins(), coins - 900);
  // The refilled lives must also let the player in, which the button refused before.
  StartNextLevel();
}

}  // namespace
}  // namespace quillmoor
