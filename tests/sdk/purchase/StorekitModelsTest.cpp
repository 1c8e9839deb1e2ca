/*
 * Checks how the store models turn raw store data into usable values: price text into a number,
 * symbol and country, a receipt into a purchase status, and a JSON message into receipt details
 * that depend on the store. The cases share no state, and each builds its own objects. Within a
 * case, order matters where a product or receipt is changed between expectations.
 */
#include <gmock/gmock.h>

#include "sdk/purchase/models/PriceUtils.h"
#include "sdk/purchase/models/StorekitGrantedItems.h"

namespace sdk::storekit {
namespace {

struct PriceCase {
  const char* currency;
  const char* price;
  const char* value;
  double number;
  const char* symbol;
  const char* country;
};

TEST(StorekitModelsTest, APriceTextGivesItsValueNumberSymbolAndCountry) {
  // The number ignores the comma that the text keeps, so "1,299.00" gives 1299. "1.2.3" stays as
  // the value but is no single number, so it counts as 0. Without digits, as in "free", the value
  // is empty and the whole text becomes the symbol. Both "EURO" and an empty currency code give
  // "US".
  const PriceCase cases[] = {
      {"USD", "$1,299.00", "1,299.00", 1299, "$", "US"},
      {"EUR", "4,99 €", "4,99", 499, " €", "EU"},
      {"GBP", "£0.99", "0.99", 0.99, "£", "GB"},
      {"EURO", "12", "12", 12, "", "US"},
      {"", "free", "", 0, "free", "US"},
      {"USD", "$1.2.3", "1.2.3", 0, "$", "US"},
  };
  for (const PriceCase& c : cases) {
    const StorekitProduct product("Title", "Text", c.currency, c.price, "id", nullptr,
                                  StorekitProductType::Consumable);
    EXPECT_EQ(product.PriceValue, c.value) << c.price;
    EXPECT_DOUBLE_EQ(product.PriceDouble, c.number) << c.price;
    EXPECT_EQ(product.CurrencySymbol, c.symbol) << c.price;
    EXPECT_EQ(product.Country, c.country) << c.currency;
  }
}

TEST(StorekitModelsTest, PricesInHundredthsAndThousandthsAreRoundedNotTruncated) {
  // In binary floating point 19.99 * 100 falls just below 1999, so truncating would lose a
  // hundredth and give 1998. 2.01 * 1000 and 0.29 * 100 fall short in the same way.
  EXPECT_EQ(PriceUtils::ToHundredths(19.99), 1999);
  EXPECT_EQ(PriceUtils::ToThousandths(2.01), 2010);
  EXPECT_EQ(PriceUtils::ToThousandths(1.99), 1990);
  EXPECT_EQ(PriceUtils::ToHundredths(0.29), 29);
}

TEST(StorekitModelsTest, TheFinalPriceIsZeroInATrialAndElseTheIntroductoryOne) {
  StorekitProduct product("t", "d", "USD", "$4.99", "id", nullptr,
                          StorekitProductType::Subscription);
  // With no introductory price set, the final price falls back to the product's own price text,
  // without its symbol.
  EXPECT_EQ(PriceUtils::GetFinalPrice(product), "4.99");
  product.IntroductoryPriceValue = "1.99";
  product.IntroductoryPriceDouble = 1.99;
  EXPECT_EQ(PriceUtils::GetFinalPrice(product), "1.99");
  EXPECT_DOUBLE_EQ(PriceUtils::GetFinalDoublePrice(product), 1.99);
  // The introductory price stays set here, which shows that the trial takes precedence over it.
  product.IsFreeTrial = true;
  EXPECT_EQ(PriceUtils::GetFinalPrice(product), "0.00");
  EXPECT_EQ(PriceUtils::GetFinalDoublePrice(product), 0);
}

TEST(StorekitModelsTest, OnlyAReceiptWithTextMakesAProductProcessed) {
  auto receipt = std::make_shared<StorekitReceipt>();
  auto details = std::make_shared<AndroidStorekitReceipt>();
  details->purchaseState = 1;
  details->acknowledged = true;
  receipt->ReceiptObject = details;
  StorekitProduct product("id", receipt, StorekitProductType::Consumable);
  // The details already say purchased, but the receipt text is still empty, so the product reports
  // no receipt and an unspecified state. The receipt asked directly does not need the text.
  EXPECT_FALSE(product.hasReceipt());
  EXPECT_EQ(product.PurchaseStatus(), StorekitPurchaseStatus::UnspecifiedState);
  EXPECT_EQ(receipt->PurchaseStatus(), StorekitPurchaseStatus::Purchased);
  EXPECT_TRUE(receipt->WasAcknowledged());
  // The product shares this receipt by pointer, so filling in the text changes the product's
  // answers without rebuilding it.
  receipt->receipt = "signed data";
  EXPECT_TRUE(product.hasReceipt());
  EXPECT_EQ(product.PurchaseStatus(), StorekitPurchaseStatus::Purchased);

  auto apple = std::make_shared<AppleStorekitReceipt>();
  // The text is still there, so the answer changes only because these details are of another type
  // than the acknowledged ones.
  receipt->ReceiptObject = apple;
  EXPECT_FALSE(receipt->WasAcknowledged());
}

TEST(StorekitModelsTest, ANativeMessageReadsItsReceiptDetailsByStore) {
  const auto message = [](StorekitStore store) {
    const Json product = Json::Object(
        {{"ProductId", "p"},
         {"Receipt",
          Json::Object({{"orderId", "GPA.1"},
                        {"receipt", "data"},
                        {"receiptObjectJson",
                         R"({"purchaseState":2,"signature":"c2ln","acknowledged":true})"}})}});
    NativeMessage read = FromJsonTree<NativeMessage>(
        Json::Object({{"StorekitProduct", product}, {"StorekitProducts", Json::Array({product})}}));
    // The details arrive as JSON text inside the receipt, and the store passed here decides what
    // becomes of them. The single product and the one in the list must both be converted.
    read.CastReceiptData(store);
    return read;
  };
  const NativeMessage google = message(StorekitStore::Google);
  // For Google the analytics id is the receipt text, "data"; for Amazon, below, it is the order
  // id, "GPA.1".
  EXPECT_EQ(google.StorekitProduct->Receipt->AnalyticsTransactionId, "data");
  EXPECT_EQ(google.StorekitProducts.at(0)->Receipt->AnalyticsTransactionId, "data");
  EXPECT_EQ(google.StorekitProduct->PurchaseStatus(), StorekitPurchaseStatus::Pending);
  // A cast to a reference throws if the details have another type, so a wrong type fails the test.
  EXPECT_EQ(
      dynamic_cast<const AndroidStorekitReceipt&>(*google.StorekitProduct->Receipt->ReceiptObject)
          .signature,
      "c2ln");
  EXPECT_EQ(message(StorekitStore::Amazon).StorekitProduct->Receipt->AnalyticsTransactionId,
            "GPA.1");
  EXPECT_FALSE(message(StorekitStore::Fake).StorekitProduct->Receipt->ReceiptObject);
}

TEST(StorekitModelsTest, GrantedItemsAndProductDetailsGiveTheirAnalyticsForms) {
  StorekitGrantedItems items;
  items.AddItem("coins", 1200, Json::Object({{"source", "store"}}));
  EXPECT_EQ(
      ToJsonTree(items),
      Json::Parse(
          R"({"grantedItems":[{"item_id":"coins","item_qty":1200.0,"data":{"source":"store"}}]})"));
  EXPECT_EQ(items.Items().at(0)["item_id"].StringOr(), "coins");
  const StorekitProductDetails details{"12", "room", "3", {{"coins", "1200"}, {"chest", "1"}}};
  // Comparing the dumped text also fixes the member order and keeps quantities as strings. The
  // items stay in the order given: sorting would put "chest" before "coins".
  EXPECT_EQ(
      details.GetParams().Dump(),
      R"({"level_cd":"12","room_id":"room","round_id":"3","items":[{"type":"coins","quantity":"1200"},{"type":"chest","quantity":"1"}]})");
}

}  // namespace
}  // namespace sdk::storekit
