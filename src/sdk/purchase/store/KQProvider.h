#pragma once

#include <memory>
#include <string>

#include "sdk/purchase/plugin/KQProvider.h"

/// The store's logging and configuration provider.
namespace sdk::storekit {

using plugin::KQConfig;
using plugin::KQConfigHandler;

class IKQProvider {
 public:
  virtual ~IKQProvider() = default;
  virtual std::shared_ptr<KQConfig> GetConfig() = 0;
  virtual void AddConfigListener(const std::shared_ptr<KQConfigHandler>& handler) = 0;
  virtual void RemoveConfigListener(const std::shared_ptr<KQConfigHandler>& handler) = 0;
  /// Whether the billing plug-in should validate receipts itself.
  virtual bool GetReceiptValidationFlag() = 0;
  virtual void LogDebug(const std::string& text) = 0;
  virtual void LogInfo(const std::string& text) = 0;
  virtual void LogWarning(const std::string& text) = 0;
  virtual void LogError(const std::string& text) = 0;
};

/// No configuration, validation on, and silence.
class NullKQProvider final : public IKQProvider {
 public:
  std::shared_ptr<KQConfig> GetConfig() override { return nullptr; }
  void AddConfigListener(const std::shared_ptr<KQConfigHandler>&) override {}
  void RemoveConfigListener(const std::shared_ptr<KQConfigHandler>&) override {}
  bool GetReceiptValidationFlag() override { return true; }
  void LogDebug(const std::string&) override {}
  void LogInfo(const std::string&) override {}
  void LogWarning(const std::string&) override {}
  void LogError(const std::string&) override {}
};

/// Writes to the SDKs' logger named after this class.
class CommonLoggerKQProvider final : public IKQProvider {
 public:
  std::shared_ptr<KQConfig> GetConfig() override { return nullptr; }
  void AddConfigListener(const std::shared_ptr<KQConfigHandler>&) override {}
  void RemoveConfigListener(const std::shared_ptr<KQConfigHandler>&) override {}
  bool GetReceiptValidationFlag() override { return true; }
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
