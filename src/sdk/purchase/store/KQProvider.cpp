#include "sdk/purchase/store/KQProvider.h"

#include "sdk/common/CommonService.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::storekit {
namespace {

const Logger& ProviderLogger() {
  return LoggerManager::GetLogger("Orvane.Storekit.api.kq.CommonLoggerKQProvider");
}

}  // namespace

void CommonLoggerKQProvider::LogDebug(const std::string& text) { ProviderLogger().Debug(text); }
void CommonLoggerKQProvider::LogInfo(const std::string& text) { ProviderLogger().Info(text); }
void CommonLoggerKQProvider::LogWarning(const std::string& text) { ProviderLogger().Warn(text); }
void CommonLoggerKQProvider::LogError(const std::string& text) { ProviderLogger().Error(text); }

std::shared_ptr<IKQProvider> KQProviderResolver::InitKQProvider() {
  if (EngineCommonService::Service()->LogServiceEnabled()) {
    return std::make_shared<CommonLoggerKQProvider>();
  }
  return std::make_shared<NullKQProvider>();
}

}  // namespace sdk::storekit
