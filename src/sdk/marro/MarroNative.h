#pragma once

#include "sdk/marro/MarroService.h"
namespace platform {
class NativeObject;
}

namespace sdk::marro {

/// The phone's provider, through which the publisher's apps share the id.
class IMarroNative {
 public:
  virtual ~IMarroNative() = default;
  virtual Marro GetMarro() = 0;
  virtual void PutMarro(const Marro& marro) = 0;
  virtual Marro GenerateMarro() = 0;
  virtual void DeleteMarro() = 0;
};

/// Makes new ids from GUIDs.
class AbstractMarroNative : public IMarroNative {
 public:
  Marro GenerateMarro() override;
};

class MarroAndroid final : public AbstractMarroNative {
 public:
  static constexpr const char* ProviderName = "com.orvane.providermanager";
  static constexpr const char* JavaClass = "com.orvane.providermanager.MarroManager";

  /// Throws when the phone lacks the provider.
  MarroAndroid();

  Marro GetMarro() override;
  void PutMarro(const Marro& marro) override;
  /// In upper case.
  Marro GenerateMarro() override;
  void DeleteMarro() override { PutMarro(std::nullopt); }

 private:
  std::shared_ptr<platform::NativeObject> _marroObj;
};

class NullMarroNative final : public IMarroNative {
 public:
  Marro GetMarro() override { return std::nullopt; }
  void PutMarro(const Marro&) override {}
  Marro GenerateMarro() override { return std::nullopt; }
  void DeleteMarro() override {}
};

}  // namespace sdk::marro
