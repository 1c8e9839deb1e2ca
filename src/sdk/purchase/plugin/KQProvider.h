#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

/// The plug-in core's logging and configuration provider.
namespace sdk::plugin {

/// The configuration a provider hands out: names to values of any kind.
using KQConfig = std::map<std::string, std::any>;
/// Told that the configuration changed; it carries the sender and no arguments.
using KQConfigHandler = std::function<void(const void* sender)>;

class IKQProvider {
 public:
  virtual ~IKQProvider() = default;
  /// None when the provider has no configuration.
  virtual std::shared_ptr<KQConfig> GetConfig() = 0;
  virtual void AddConfigListener(const std::shared_ptr<KQConfigHandler>& handler) = 0;
  virtual void RemoveConfigListener(const std::shared_ptr<KQConfigHandler>& handler) = 0;
  virtual void LogInfo(const std::string& text) = 0;
  virtual void LogDebug(const std::string& text) = 0;
  virtual void LogWarning(const std::string& text) = 0;
  virtual void LogError(const std::string& text) = 0;
};

/// Has no configuration and says nothing.
class NullKQProvider final : public IKQProvider {
 public:
  std::shared_ptr<KQConfig> GetConfig() override { return nullptr; }
  void AddConfigListener(const std::shared_ptr<KQConfigHandler>&) override {}
  void RemoveConfigListener(const std::shared_ptr<KQConfigHandler>&) override {}
  void LogInfo(const std::string&) override {}
  void LogDebug(const std::string&) override {}
  void LogWarning(const std::string&) override {}
  void LogError(const std::string&) override {}
};

}  // namespace sdk::plugin
