/*
 * Checks the parts of start-up that load the store, the piggy bank, the offers and the sprite
 * atlases. The tests boot the game and then read the loaded assets through the services, or first
 * put content of the wrong class at one address and see which services are missing afterwards. The
 * atlas tests continue after the boot, because atlases are loaded on request and their answers
 * arrive some frames later.
 */
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "game/startup/assets/SpriteAtlasHandlerService.h"
#include "game/startup/boot/Service.h"
#include "game/store/Store.h"
#include "game/store/offers/OffersService.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/ui/windows/widgets/IconButtonService.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

using StoreStartUp = ScenarioTest;

/// Content of another class at the address of an asset.
std::string NotAnAsset(std::string_view address) {
  // Doubled braces come out of fmt::format as single ones. The hash of the address goes into the
  // first placeholder and gives replacements for different addresses different names; the address
  // itself fills the second.
  return fmt::format(R"({{"text": "Wrong{}", "body": "", "address": "{}"}})",
                     std::hash<std::string_view>()(address), address);
}

TEST_F(StoreStartUp, TheStorePiggyBankAndOffersComeUpWithTheirContent) {
  Boot();
  const auto store = Service::Get<Store>();
  ASSERT_TRUE(store);
  // The counts here and below follow the game's own content, so adding a product or an offer
  // changes them.
  EXPECT_EQ(store->GetProductManifest()->_productConfigs.size(), 8u);
  EXPECT_EQ(store->GetProductManifest()->_skuConfigs[0]->skuPricePointUSD, 199);
  EXPECT_TRUE(store->GetStoreConfig());

  const auto piggyBank = Service::Get<PiggyBankService>();
  ASSERT_TRUE(piggyBank);
  ASSERT_TRUE(piggyBank->GetConfig());
  EXPECT_EQ(piggyBank->GetConfig()->minimumRequiredPlayerLevel, 8);
  EXPECT_TRUE(piggyBank->GetPopupInfoConfig()->AllowsLocation(PopupLocation::AfterMatch3Game));
  EXPECT_TRUE(Service::Get<IconButtonService>()->DoesContainIconButtonProvider(piggyBank));

  const auto offers = Service::Get<OffersService>();
  ASSERT_TRUE(offers);
  ASSERT_EQ(offers->GetOfferManifest()->offerConfigs.size(), 8u);
  // Reads from the offer through its product to the SKU, so it also shows that the references
  // between these assets were resolved.
  EXPECT_EQ(
      offers->GetOfferManifest()->offerConfigs[0]->productConfig->skuConfig->externalStoreIDGoogle,
      "com.orvane.quillmoor.starterbundle");
  EXPECT_TRUE(offers->GetPopupInfoConfig()->AllowsLocation(PopupLocation::Boot));
}

TEST_F(StoreStartUp, FailedLoadsLeaveTheirServicesOutAndStartUpGoesOn) {
  // Pairs an address with what must hold when the asset there is of the wrong class. The store
  // needs both of its assets; the offers need their manifest and popup configuration, and losing
  // them leaves the store running.
  const std::pair<const char*, std::function<bool()>> cases[] = {
      {"Assets/Data/Quillmoor/Store/IAPStore.asset", [] { return !Service::Get<Store>(); }},
      {"Assets/Data/Quillmoor/Store/ProductManifest.asset", [] { return !Service::Get<Store>(); }},
      {"Assets/Data/Quillmoor/Store/Sales/OfferManifest.asset",
       [] { return !Service::Get<OffersService>() && Service::Get<Store>(); }},
      {"Assets/Data/Quillmoor/PopupService/PopupInfoConfigs/OfferServicePopupConfig.asset",
       [] { return !Service::Get<OffersService>() && Service::Get<Store>(); }},
      // The piggy bank comes up without its configuration.
      {"PiggyBankServiceConfig",
       [] {
         const auto piggyBank = Service::Get<PiggyBankService>();
         return piggyBank && !piggyBank->GetConfig();
       }},
  };
  for (const auto& [address, holds] : cases) {
    // The cases get a start of their own. Before C++20 a lambda can't capture structured bindings,
    // hence the copies made under the same names.
    PlayAnEarlierStart([&, address = address, holds = holds] {
      ExpectError("is not of the class asked for");
      AddContent(NotAnAsset(address));
      Player().WaitForFirstWindow();
      EXPECT_TRUE(holds()) << address;
      EXPECT_TRUE(Service::Get<SpriteAtlasHandlerService>()) << "later steps ran";
    });
  }
}

TEST_F(StoreStartUp, TheCalendarsAtlasIsLoadedWhenOneOfItsPicturesIsFirstNeeded) {
  Boot();
  const auto picture = Assets::Get<Sprite>("Calendar_Dawn");
  EXPECT_EQ(picture->LateAtlas(), "PrizeCalendar");
  // The atlas may already be in memory by now, and then there is no unready state to observe.
  // Otherwise the picture must become ready within two seconds.
  if (!SpriteAtlasManager::Find("PrizeCalendar")) {
    EXPECT_FALSE(picture->Ready());
    ASSERT_TRUE(StepUntil([&] { return picture->Ready(); }, 2));
  }
  EXPECT_TRUE(picture->texture);
  // This picture shares the atlas, so it is ready without a wait of its own.
  EXPECT_TRUE(Assets::Get<Sprite>("Calendar_Parcel")->Ready());
}

TEST_F(StoreStartUp, TheAtlasHandlerAnswersEachRequestAndSurvivesAMissingAtlas) {
  Boot();
  const auto handler = Service::Get<SpriteAtlasHandlerService>();
  ASSERT_TRUE(handler);
  ExpectError("NoSuchAtlas");
  std::vector<Shared<SpriteAtlas>> answers;
  const auto keep = [&](Shared<SpriteAtlas> atlas) { answers.push_back(atlas); };
  // The missing atlas is asked for first: its null answer has to come, and must not hold up the
  // two requests behind it. The indices below rely on answers arriving in the order of the
  // requests.
  handler->LoadAtlasFromAddressables("NoSuchAtlas", keep);
  handler->LoadAtlasFromAddressables("PrizeCalendar", keep);
  handler->LoadAtlasFromAddressables("PrizeCalendar", keep);
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }, 2));
  EXPECT_FALSE(answers[0]);
  ASSERT_TRUE(answers[1] && answers[2]);
  EXPECT_EQ(answers[1]->Tag(), "PrizeCalendar");
  // Both requests get the same atlas object, not two copies.
  EXPECT_EQ(answers[2], answers[1]);
}

}  // namespace
}  // namespace quillmoor
