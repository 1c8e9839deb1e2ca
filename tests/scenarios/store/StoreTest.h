#pragma once

#include "apps/shared/Onlooker.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/store/Store.h"
#include "local/devices/billing/Billing.h"
#include "scenarios/meta/WorldTest.h"

namespace quillmoor {

/// A player in the village with the market at hand. The phone's store keeps its purchases in the
/// test's own data folder, so nothing outlives a test.
class StoreTest : public WorldTest {
 protected:
  /// After `Boot`, or in an earlier start.
  void ReachTheVillage() {
    Player().WaitForFirstWindow();
    EnterTheVillage();
    TakeTheWelcomeReward();
    WaitForLoad();
    WaitForTheMarket();
  }
  /// A later start: past the privacy choices and on into the village.
  void ReturnToTheVillage() {
    Player().WaitForFirstWindow();
    // The privacy choices are asked at the second start only.
    Game().StepUntil([] { return apps::Onlooker::Sees("Accept all"); }, 1);
    if (apps::Onlooker::TapPoint("Accept all")) Player().Tap("Accept all");
    Player().Tap("Play");
    Player().WaitForScene("2_Metagame");
    WaitForLoad();
    WaitForTheMarket();
  }
  void WaitForTheMarket() {
    Player().WaitUntil("the market", [] {
      const auto store = Service::Get<Store>();
      return store && store->IsStoreInitialized();
    });
  }

  /// Through the coin counter's "+".
  void OpenTheStore() {
    Player().Tap("Coins");
    Player().WaitFor("NivoraStorePopup");
    Player().WaitForText("More deals");
  }

  /// Taps a tile's price and answers the phone's payment sheet.
  void Buy(std::string_view price, std::string_view answer = "Pay") {
    Player().Tap(price);
    Player().WaitFor("BillingPaymentSheet/Sheet");
    Player().Tap(std::string("Sheet/") + std::string(answer));
  }

  void Collect() {
    Player().WaitForText("Tap to collect");
    Player().Tap("Tap to collect");
    Player().WaitUntilGone("GrantRewardPopup");
  }

  static int Coins() { return Service::Get<InventoryService>()->coins(); }
  static const StoreSlot& Records() { return Service::Get<MemoryCard>()->slot()->store; }
  static std::vector<local::billing::Purchase> Held() { return local::billing::Purchases(); }
};

}  // namespace quillmoor
