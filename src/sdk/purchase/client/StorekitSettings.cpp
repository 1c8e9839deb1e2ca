/*
 * Fills one shared settings record through chained setters, where a repeated call replaces the
 * earlier value, and maps stores to market codes and the device to its store.
 */
#include "sdk/purchase/client/StorekitSettings.h"

#include <stdexcept>
#include <utility>

#include "platform/device/Device.h"

namespace sdk::storekit {

StorekitSettingsBuilder& StorekitSettingsBuilder::DisableRetryInitializationLogic() {
  _settings->DisableRetryInit = true;
  return *this;
}

StorekitSettingsBuilder& StorekitSettingsBuilder::GoogleLicense(std::string licenseKey) {
  // Copied first and moved second, since the string must not be read after the move. A later
  // StorePublicKey call changes only the second field.
  _settings->GoogleLicenseKey = licenseKey;
  _settings->StorePublicKey = std::move(licenseKey);
  return *this;
}

StorekitSettingsBuilder& StorekitSettingsBuilder::StorePublicKey(std::string publicKey) {
  _settings->StorePublicKey = std::move(publicKey);
  return *this;
}

StorekitSettingsBuilder& StorekitSettingsBuilder::GoogleMerchantId(std::string merchantId) {
  _settings->GoogleMerchantId = std::move(merchantId);
  return *this;
}

StorekitSettingsBuilder& StorekitSettingsBuilder::UseFakeStorekit(bool useFake) {
  _settings->UseFakeStorekit = useFake;
  return *this;
}

StorekitSettingsBuilder& StorekitSettingsBuilder::SetFakeStorekitSimulations(
    std::shared_ptr<FakeStorekitSimulations> simulations) {
  // Has an effect only together with UseFakeStorekit, as the injector hands it to the simulated
  // store alone.
  _settings->FakeStorekitSimulations = std::move(simulations);
  return *this;
}

std::string StorekitStoreUtils::ToString(StorekitStore store) {
  // A new store needs a row here, or ToString throws for it.
  static constexpr std::pair<StorekitStore, const char*> kCodes[] = {
      {StorekitStore::Google, "GO"},  {StorekitStore::Amazon, "AM"},
      {StorekitStore::iOS, "IT"},     {StorekitStore::FacebookCloud, "FB"},
      {StorekitStore::Flexion, "FL"}, {StorekitStore::Fake, "F"}};
  for (const auto& [known, code] : kCodes) {
    if (known == store) return code;
  }
  throw std::out_of_range(
      "Specified argument was out of the range of valid values. (Parameter 'store')");
}

StorekitStore StorekitStoreUtils::GetCurrentPlatformStore() {
  // Any device that is not Apple's gets Google; the other stores are never picked here.
  return platform::Device::Profile().IsApple() ? StorekitStore::iOS : StorekitStore::Google;
}

}  // namespace sdk::storekit
