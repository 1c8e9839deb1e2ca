/*
 * Buys a coin pack from the local billing service and sends the receipt with its signature to the
 * backend, to see which ones it accepts. The fixture logs in and opens the store, Buy hands out a
 * receipt, and Validate turns the backend's answer into a number: 0 for valid, 1021 for a receipt
 * that does not fit its signature, 1022 for one already used. The last test compares the products
 * known to the backend, the store and the game.
 */
#include "game/backend/client/PlayFabRequestService.h"
#include "game/store/Store.h"
#include "local/LocalServices.h"
#include "local/devices/billing/Billing.h"
#include "platform/Sandbox.h"
#include "platform/http/Http.h"
#include "sdk/common/CommonService.h"
#include "sdk/common/settings/CommonSettingsBuilder.h"
#include "sdk/purchase/store/QVStorekit.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using namespace sdk::storekit;
namespace billing = local::billing;

constexpr char kCoins[] = "com.orvane.quillmoor.coinpack1";

/// Keeps the last product the store reported as bought.
class LastPurchase : public StorekitListenerBase {
 public:
  // Null until a purchase succeeds. Buy reads it without a check, so it relies on the store being
  // set to answer with a payment.
  StorekitProductPtr bought;
  void OnPurchaseSuccess(const StorekitProductPtr& product) override { bought = product; }
};

/// The backend checks the receipts that the billing service signs, as the game sends them.
class PurchaseValidationTest : public EngineTest {
 protected:
  PurchaseValidationTest() {
    sdk::EngineCommonService::Init(sdk::CommonSettingsBuilder::Create("quillmoor").Build());
    backend = PlayFabRequestService::ForThisDevice(MakeShared<NoFacebookWrapper>(), nullptr);
    PlayFabApiWrapper::titleId = "quillmoor";
    backend->playFabAuthenticator->Login();
    Settle();
    store = QVStorekit::Create(purchases,
                               std::make_shared<NullAnalyticsProvider>(StorekitStore::Google), "",
                               "", nullptr, nullptr, false, true);
    store->Initialize({{kCoins, 0}});
    Settle();
    billing::SetAutoAnswer(billing::Answer::Pay);
  }
  // Pairs with Init in the constructor, since the fixture is built anew for each test. The body
  // runs before the members are destroyed, so the store still exists at this point.
  ~PurchaseValidationTest() override { sdk::EngineCommonService::Dispose(); }

  static void Settle() {
    // Runs at least 20 frames even with no HTTP request pending, which gives work that the pending
    // count does not show time to finish.
    for (int frame = 0; frame < 20 || platform::Http::PendingCount() > 0; ++frame) {
      platform::Sandbox::FinishRequests();
      Step();
    }
  }
  /// Pays for the coins, and consumes them at the store so that they can be bought again.
  StorekitReceipt Buy() {
    store->PurchaseProduct(kCoins);
    Settle();
    // Copied before the product is consumed, so that what the caller gets does not hang on the
    // product's later state.
    const StorekitReceipt receipt = *purchases->bought->Receipt;
    store->ConsumeProduct(purchases->bought, nullptr);
    Settle();
    return receipt;
  }
  static std::string SignatureOf(const StorekitReceipt& receipt) {
    // The cast to a reference throws std::bad_cast if the receipt is not an Android one.
    return dynamic_cast<const AndroidStorekitReceipt&>(*receipt.ReceiptObject).signature;
  }
  /// The backend's error code, or 0 when it validated the receipt.
  int Validate(const std::string& receipt, const std::string& signature) {
    // Stays -1 if neither callback runs, so a missing answer cannot pass for a valid receipt.
    int code = -1;
    backend->VerifyIAPReceiptGoogle(
        receipt, signature, "USD", 199,
        {.onSuccess = [&](const PlayFabResult&) { code = 0; },
         .onError = [&](const PlayFabError& error) { code = static_cast<int>(error.Error); }});
    Settle();
    return code;
  }

  platform::Sandbox sandbox;
  // Members are destroyed in reverse order, so the store and the backend go before the services
  // they talk to.
  local::LocalServices services{local::LocalServices::Mode::Sockets};
  Shared<PlayFabRequestService> backend;
  std::shared_ptr<LastPurchase> purchases = std::make_shared<LastPurchase>();
  std::shared_ptr<QVStorekit> store;
};

TEST_F(PurchaseValidationTest, AReceiptOfTheBillingServiceIsValidOnce) {
  const StorekitReceipt receipt = Buy();
  EXPECT_EQ(Validate(receipt.receipt, SignatureOf(receipt)), 0);
  EXPECT_EQ(Validate(receipt.receipt, SignatureOf(receipt)), 1022);
  // The first pack was consumed, so the store sells it again under a new order, which the backend
  // has not seen yet.
  const StorekitReceipt another = Buy();
  EXPECT_NE(another.orderId, receipt.orderId);
  EXPECT_EQ(Validate(another.receipt, SignatureOf(another)), 0);
}

TEST_F(PurchaseValidationTest, AForgedOrAlteredReceiptIsInvalid) {
  // Holds for the next purchase only: the one after it validates at the end of this test.
  billing::ForgeNextReceipt();
  const StorekitReceipt forged = Buy();
  EXPECT_EQ(Validate(forged.receipt, SignatureOf(forged)), 1021);

  const StorekitReceipt receipt = Buy();
  std::string altered = receipt.receipt;
  // Swaps the product inside the signed text but keeps the old signature. If the id were not
  // found, replace would throw std::out_of_range, so the test cannot go on with an unaltered
  // receipt.
  altered.replace(altered.find(kCoins), std::strlen(kCoins), "com.orvane.quillmoor.starterbundle");
  EXPECT_EQ(Validate(altered, SignatureOf(receipt)), 1021);
  EXPECT_EQ(Validate(receipt.receipt, ""), 1021);
  EXPECT_EQ(Validate("", ""), 1021);
  // The refused attempts have not used the receipt up: with its own text and signature it still
  // counts as new.
  EXPECT_EQ(Validate(receipt.receipt, SignatureOf(receipt)), 0);
}

TEST_F(PurchaseValidationTest, TheCatalogueOfPurchasesListsEveryProductOfTheStore) {
  std::vector<std::string> listed;
  const engine::Json catalogue = services.GetServer().Db().Load("backend.catalogues", "IAP items");
  for (const engine::Json& item : catalogue.Items()) listed.push_back(item["ItemId"].StringOr());
  std::vector<std::string> sold;
  for (const billing::ListedProduct& product : billing::Listing()) sold.push_back(product.id);
  // Compares the order as well as the ids.
  EXPECT_EQ(listed, sold);
  // Whatever the game sells must be sold by the store and known to the backend.
  for (const auto& sku : Assets::Get<ProductManifest>("ProductManifestDefault")->_skuConfigs) {
    EXPECT_THAT(sold, testing::Contains(sku->externalStoreIDGoogle));
  }
}

}  // namespace
}  // namespace quillmoor
