#pragma once

#include "local/devices/billing/Billing.h"

namespace platform::crypto {
class RsaKey;
}

// What the billing service keeps to itself, beside what tests may read in Billing.h.
namespace local::billing {

const platform::crypto::RsaKey& MerchantKey();
/// Base64; a forged one is made with a stranger's key.
std::string Sign(const std::string& text, bool forged);
/// Written at once, all or nothing.
void SavePurchases(const std::vector<Purchase>& purchases);
/// Removes the purchase from those held and adds it to those consumed.
void RecordConsumed(const Purchase& purchase);
std::optional<Failure> TakePlannedFailure(Request request);
std::optional<Answer> AutoAnswer();
bool TakeForgery();

}  // namespace local::billing
