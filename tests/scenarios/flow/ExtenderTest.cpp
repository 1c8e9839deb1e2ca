/*
 * Plays levels down to their last move and checks what the extender screen then does with coins,
 * boosts, moves and the life. A test sets the coins itself, lets RunOutOfMoves bring up the
 * screen, and then buys or declines by taps. The step on offer follows the purchases already made
 * in the level, so their order matters: the first costs 900 and the second 1400.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/boot/Service.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/widgets/BoostOfferItem.h"
#include "local/LocalServices.h"
#include "local/backend/ExperimentService.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

/// More moves for coins, one step of the offer list further with each purchase in a level.
class ExtenderTest : public LevelTest {
 protected:
  static Ref<LoseMoves> Moves() { return Manager()->LoseCondition().As<LoseMoves>(); }
  static Shared<InventoryService> Inventory() { return Service::Get<InventoryService>(); }
  // Works from any number of moves, since it cuts them to one and spends that one. The last move
  // must not win the level, or the screen it waits for does not come.
  void RunOutOfMoves() {
    Level().WaitForStableBoard();
    Moves()->SetRemainingMoves(1);
    Level().MakeBestMove();
    Player().WaitFor("NivoraExtenderScreen/PlayOn");
  }
  // Gives one sprite name for each boost on show, and an empty list for a step without boosts. It
  // does not wait, so a test that expects a boost has to poll it.
  static std::vector<std::string> OfferedBoosts() {
    std::vector<std::string> sprites;
    for (const auto& item : Onlooker::Find("NivoraExtenderScreen/Offer/Boosts/OfferedBoost"))
      sprites.push_back(item->GetComponent<Image>()->sprite->name);
    return sprites;
  }
};

TEST_F(ExtenderTest, EachPurchaseOffersTheNextStepAndTooFewCoinsChargeNothing) {
  StartLevel("two-moves");
  Inventory()->SetCoins(5000);
  RunOutOfMoves();
  Player().WaitForText(" 900");
  EXPECT_TRUE(OfferedBoosts().empty());
  Player().Tap("NivoraExtenderScreen/PlayOn");
  Player().WaitUntilGone("NivoraExtenderScreen");
  EXPECT_EQ(Inventory()->coins(), 4100);
  EXPECT_EQ(BlackBoard::Instance()->stackedExtenderLevel, 1);

  // The second step costs more and brings a boost along.
  RunOutOfMoves();
  Player().WaitForText("1400");
  Player().WaitUntil("the offered boost", [] { return OfferedBoosts().size() == 1; });
  // One coin short of the price of 1400, so the tap must neither charge nor move the offer a step
  // on.
  Inventory()->SetCoins(1399);
  Player().Tap("NivoraExtenderScreen/PlayOn");  // Opens the store and stays.
  Player().WaitFor("NivoraStorePopup");
  EXPECT_EQ(Inventory()->coins(), 1399);
  EXPECT_EQ(BlackBoard::Instance()->stackedExtenderLevel, 1);
  Player().Tap("NivoraStorePopup/Close");
  Player().WaitUntilGone("NivoraStorePopup");

  // Declining shows the life going for two seconds, then the retry screen.
  Player().Tap("NivoraExtenderScreen/Close");
  Player().WaitFor("NivoraExtenderScreen/LostALife");
  // Stops half a second before the two are over, when the retry screen must not have come yet.
  Game().StepSeconds(1.5);
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("NivoraRetryPopup"));
  Player().WaitForText("Try again");
  EXPECT_EQ(Inventory()->coins(), 1399);
}

// The second step's boosts come onto the board as the level goes on, and go off when tapped.
TEST_F(ExtenderTest, TheBoostsOfAPurchaseStandOnTheBoardAndGoOff) {
  for (const char* name : {"two-moves", "blockers"}) {
    SCOPED_TRACE(name);
    StartLevel(name);
    Inventory()->SetCoins(5000);
    RunOutOfMoves();
    Player().Tap("NivoraExtenderScreen/PlayOn");
    Player().WaitUntilGone("NivoraExtenderScreen");
    RunOutOfMoves();
    Player().WaitUntil("the offered boost", [] { return OfferedBoosts().size() == 1; });
    // The level may have specials of its own by now, so they are noted before the purchase; what
    // is left after taking them out of the later list came with it. One boost is shown on the
    // offer, but two specials arrive.
    const TileList before = KelvaneUtils::GetSpecialsOnBoard();
    Player().Tap("NivoraExtenderScreen/PlayOn");
    Player().WaitUntilGone("NivoraExtenderScreen");
    Level().WaitForStableBoard();
    TileList added = KelvaneUtils::GetSpecialsOnBoard();
    std::erase_if(added,
                  [&](Ref<AbstractTile> tile) { return std::ranges::count(before, tile) > 0; });
    ASSERT_EQ(added.size(), 2u) << "the bomb and the line";

    const int moves = Moves()->remainingMoves();
    const Ref<AbstractTile> special = added.front();
    Level().DoubleTap(special->BoardPiece()->BoardPosition);
    Level().WaitForStableBoard();
    // The tile may no longer exist, so IsReadable has to be asked before the tile itself. A tile
    // that exists but has left its piece counts as gone off too.
    EXPECT_FALSE(special.IsReadable() && special->IsOnItsPiece()) << "it went off";
    // Setting off a bought boost costs a move like any other.
    EXPECT_EQ(Moves()->remainingMoves(), moves - 1);
  }
}

TEST_F(ExtenderTest, TheAskAgainVariantOffersTheSameStepOnceMoreBeforeTheLifeGoes) {
  Launch();
  // Set between the launch and the start of the level, so that the level is played under the
  // variant.
  local::LocalServices::Current().GetServer().Get<local::ExperimentService>().SetTreatments(
      Json::Parse(R"({"extender_screen": "ask_again"})"));
  StartLevel("two-moves");
  Inventory()->SetCoins(5000);
  RunOutOfMoves();
  Player().Tap("NivoraExtenderScreen/Close");
  Player().WaitFor("NivoraExtenderScreen/AreYouSure/Stay");
  EXPECT_TRUE(Onlooker::Sees("NivoraExtenderScreen/AreYouSure/Stakes"));
  Game().StepSeconds(1);
  // Closing the screen only raises the question here; a second later the retry screen must still
  // be away.
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("NivoraRetryPopup"));

  // Staying buys the step that was offered, and play goes on.
  Player().Tap("NivoraExtenderScreen/AreYouSure/Stay");
  Player().WaitUntilGone("NivoraExtenderScreen");
  // Staying costs the 900 of the first step, 5000 - 900 = 4100, so the question itself adds
  // nothing to the price.
  EXPECT_EQ(Inventory()->coins(), 4100);
  Level().WaitForStableBoard();
  EXPECT_FALSE(Manager()->gameOver);

  // The second time the panel's own close gives up.
  RunOutOfMoves();
  Player().Tap("NivoraExtenderScreen/Close");
  Player().Tap("NivoraExtenderScreen/AreYouSure/GiveUp");
  Player().WaitForText("Try again");
  // Still the 4100 from before: giving up at the second offer charges nothing.
  EXPECT_EQ(Inventory()->coins(), 4100);
}

}  // namespace
}  // namespace quillmoor
