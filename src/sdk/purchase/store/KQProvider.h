#pragma once

#include <memory>
#include <string>

#include "sdk/purchase/plugin/KQProvider.h"

/// The store's logging and configuration provider: the plug-in core's, with the receipt flag.
namespace sdk::storekit {

using plugin::KQConfig;
using plugin::KQConfigHandler;

class IKQProvider : public plugin::IKQProvider {
 public:
  /// Whether the billing plug-in should validate receipts itself.
  virtual bool GetReceiptValidationFlag() = 0;
};

/// No configuration, and validation on.
class ConfiglessKQProvider : public IKQProvider {
 public:
  std::shared_ptr<KQConfig> GetConfig() override { return nullptr; }
  void AddConfigListener(const std::shared_ptr<KQConfigHandler>&) override {}
  void RemoveConfigListener(const std::shared_ptr<KQConfigHandler>&) override {}
  bool GetReceiptValidationFlag() override { return true; }
};

/// Says nothing.
class NullKQProvider final : public ConfiglessKQProvider {
 public:
  void LogDebug(const std::string&) override {}
  void LogInfo(const std::string&) override {}
  void LogWarning(const std::string&) override {}
  void LogError(const std::string&) override {}
};

/// Writes to the SDKs' logger named after this class.
class CommonLoggerKQProvider final : public ConfiglessKQProvider {
 public:
  void LogDebug(const std::string& text) override;
  void LogInfo(const std::string& text) override;
  void LogWarning(const std::string& text) override;
  void LogError(const std::string& text) override;
};

class KQProviderResolver {
 public:
  /// The logging provider when the SDKs' log service is on, else the silent one. Needs the common
  /// service to be started.
  static std::shared_ptr<IKQProvider> InitKQProvider();
};

}  // namespace sdk::storekit
