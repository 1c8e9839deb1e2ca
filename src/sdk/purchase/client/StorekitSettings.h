#pragma once

#include <memory>
#include <string>

#include "sdk/purchase/store/FakeStorekit.h"

namespace sdk::storekit {

/// How the SDK's own store layer builds its store.
struct StorekitSettings {
  bool DisableRetryInit = false;
  [[deprecated("Use StorePublicKey instead.")]] std::string GoogleLicenseKey;
  std::string GoogleMerchantId;
  std::string StorePublicKey;
  bool UseFakeStorekit = false;
  std::shared_ptr<FakeStorekitSimulations> FakeStorekitSimulations;
};

class StorekitSettingsBuilder {
 public:
  static StorekitSettingsBuilder Create() { return StorekitSettingsBuilder(); }

  StorekitSettingsBuilder& DisableRetryInitializationLogic();
  [[deprecated("Use StorePublicKey instead.")]] StorekitSettingsBuilder& GoogleLicense(
      std::string licenseKey);
  StorekitSettingsBuilder& StorePublicKey(std::string publicKey);
  StorekitSettingsBuilder& GoogleMerchantId(std::string merchantId);
  StorekitSettingsBuilder& UseFakeStorekit(bool useFake);
  StorekitSettingsBuilder& SetFakeStorekitSimulations(
      std::shared_ptr<FakeStorekitSimulations> simulations);
  /// The builder's own record: later setters still change it.
  std::shared_ptr<StorekitSettings> Build() { return _settings; }

 private:
  StorekitSettingsBuilder() : _settings(std::make_shared<StorekitSettings>()) {}

  std::shared_ptr<StorekitSettings> _settings;
};

/// Which store a purchase runs on, and its market code.
class StorekitStoreUtils {
 public:
  /// "GO", "AM", "IT", "FB", "FL", "F"; throws std::out_of_range naming "store" for another value.
  static std::string ToString(StorekitStore store);
  /// By the device's platform; the desktop counts as neither phone.
  static StorekitStore GetCurrentPlatformStore();
  static StorekitStore GetAndroidStore() { return StorekitStore::Google; }
  static std::optional<std::string> GetFlexionSubmarket() { return std::nullopt; }
};

}  // namespace sdk::storekit
