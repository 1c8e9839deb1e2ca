/*
 * Checks how reward items waiting in a new player's backend inventory become gift popups, coins
 * and consumed items. The scenarios grant the items through BootWith, wait until the service
 * offers a popup for boot, then call DisplayPopup by hand and follow the sequence to its callback.
 * The last test needs no running game and calls a static text helper directly.
 */
#include "game/backend/client/PlayFabRequestService.h"
#include "game/backend/rewards/PlayfabVYRewardItems.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/accounts/AccountsTest.h"

namespace quillmoor {
namespace {

class RewardItems : public AccountsTest {
 protected:
  /// The new account's inventory holds these items when the game first logs in.
  void BootWith(std::initializer_list<const char*> items) {
    Launch();
    for (const char* item : items) Backend().GrantToNewPlayers(item);
    Player().WaitForFirstWindow();
    // The service may not be registered on the first polls, so the predicate tests the pointer
    // before it asks about a popup.
    Player().WaitUntil("the reward items", [] {
      const auto service = Service::Get<PlayfabVYRewardItems>();
      return service && service->HasPopupForLocation(PopupLocation::Boot);
    });
  }

  static std::string PlayerId() {
    return Service::Get<PlayFabRequestService>()->playFabAuthenticator->playFabId;
  }

  void CollectChest() {
    Player().WaitForText("Tap to collect");
    Game().Tap({200, 300});
    Player().WaitUntilGone("GrantRewardPopup");
  }
};

TEST_F(RewardItems, EachChestComesInItsOwnPopupAndIsConsumed) {
  BootWith({"vy_chest_coins", "vy_chest_coins", "vy_chest_boosts"});
  const int coins = Service::Get<InventoryService>()->coins();
  std::vector<bool> answers;
  Service::Get<PlayfabVYRewardItems>()->DisplayPopup([&](bool end) { answers.push_back(end); });
  for (int chest = 0; chest < 3; ++chest) {
    Player().WaitForText("A gift from the Quillmoor team.");
    // The callback has to stay silent while a chest is still to come, so this is checked before
    // each of the three collections.
    EXPECT_TRUE(answers.empty());
    CollectChest();
  }
  Player().WaitUntil("the end of the sequence", [&] { return !answers.empty(); });
  // Comparing the whole list catches a second call as well as a wrong value.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(Service::Get<InventoryService>()->coins(), coins + 100);
  EXPECT_FALSE(Service::Get<PlayfabVYRewardItems>()->HasPopupForLocation(PopupLocation::Boot));
  // A second of play gives the consume requests time to reach the backend before its inventory is
  // read.
  Game().StepSeconds(1);
  EXPECT_TRUE(Backend().Inventory(PlayerId()).empty());
}

TEST_F(RewardItems, DirectGrantsAndUnknownItemsShowNoChest) {
  BootWith({"vy_direct_childhood", "no_such_item", "vy_sweepstakes_winner"});
  bool ended = false;
  Service::Get<PlayfabVYRewardItems>()->DisplayPopup([&](bool) { ended = true; });
  Player().WaitUntil("the end of the sequence", [&] { return ended; });
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("GrantRewardPopup"));
  Game().StepSeconds(1);
  // The direct grant is consumed; the others stay for whoever can handle them.
  std::vector<std::string> left;
  for (const auto& item : Backend().Inventory(PlayerId()))
    left.push_back(item["ItemId"].AsString());
  std::ranges::sort(left);
  EXPECT_EQ(left, (std::vector<std::string>{"no_such_item", "vy_sweepstakes_winner"}));
}

TEST(RewardItemsText, BreaksAfterTheFirstExclamationUnlessItEndsTheText) {
  // The line break goes in after the first mark and the space behind it stays, hence "!\n You";
  // the second mark is left alone.
  EXPECT_EQ(PlayfabVYRewardItems::BreakAfterFirstExclamation("Hooray! You won! Enjoy"),
            "Hooray!\n You won! Enjoy");
  EXPECT_EQ(PlayfabVYRewardItems::BreakAfterFirstExclamation("Well done!"), "Well done!");
  EXPECT_EQ(PlayfabVYRewardItems::BreakAfterFirstExclamation("No mark"), "No mark");
}

}  // namespace
}  // namespace quillmoor
