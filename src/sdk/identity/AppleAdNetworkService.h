#pragma once

#include "sdk/common/executor/futures/IFuture.h"
#include "sdk/common/injection/ServiceInjector.h"

namespace sdk {
class IExecutor;
class INativeExecutor;
class IPlatformIdentifiersFactory;
namespace analytics {
class IAnalyticsService;
}
}  // namespace sdk

namespace sdk::identity {

/// The phone platform's ad-tracking permission; this platform has none.
enum class TrackingStatus {
  Unsupported = -1,
  NotDetermined = 0,
  Restricted = 1,
  Denied = 2,
  Authorized = 3
};

/// Reports attribution calls to analytics.
class IAppleAdNetworkAnalytics {
 public:
  virtual ~IAppleAdNetworkAnalytics() = default;
  virtual void RegisterAttribution() = 0;
  virtual void InAppPurchase(int conversionScore) = 0;
  virtual void ShowConsentDialog(TrackingStatus status, const std::string& advertisingId) = 0;
};

class ZuraAppleAdNetworkAnalytics final : public IAppleAdNetworkAnalytics {
 public:
  explicit ZuraAppleAdNetworkAnalytics(std::shared_ptr<analytics::IAnalyticsService> service)
      : _service(std::move(service)) {}
  void RegisterAttribution() override;
  /// Sends the update value 1, whatever the score.
  void InAppPurchase(int conversionScore) override;
  void ShowConsentDialog(TrackingStatus status, const std::string& advertisingId) override;

 private:
  std::shared_ptr<analytics::IAnalyticsService> _service;
};

class NullAppleAdNetworkAnalytics final : public IAppleAdNetworkAnalytics {
 public:
  void RegisterAttribution() override;
  void InAppPurchase(int conversionScore) override;
  void ShowConsentDialog(TrackingStatus status, const std::string& advertisingId) override;
};

/// Install attribution and tracking consent of the other phone platform. On this platform tracking
/// is unsupported, and only `IsTrackingAuthorized` does real work: it reads the advertising id. On
/// the other one (the "apple" device profile) the status and the consent dialog are the phone's.
class IAppleAdNetworkService {
 public:
  virtual ~IAppleAdNetworkService() = default;
  virtual void RegisterAppForAdNetworkAttribution() = 0;
  virtual void RegisterPurchase() = 0;
  virtual identity::TrackingStatus TrackingStatus() const = 0;
  virtual IFuture<identity::TrackingStatus> ShowTrackingConsentDialog() = 0;
  virtual IFuture<bool> IsTrackingAuthorized() = 0;
};

class AppleAdNetworkService final : public IAppleAdNetworkService {
 public:
  AppleAdNetworkService(std::shared_ptr<IExecutor> executor,
                        std::shared_ptr<INativeExecutor> nativeExecutor,
                        std::shared_ptr<IPlatformIdentifiersFactory> platformIdentifiersFactory,
                        std::shared_ptr<IAppleAdNetworkAnalytics> analytics);

  void RegisterAppForAdNetworkAttribution() override {}
  void RegisterPurchase() override {}
  identity::TrackingStatus TrackingStatus() const override;
  IFuture<identity::TrackingStatus> ShowTrackingConsentDialog() override;
  IFuture<bool> IsTrackingAuthorized() override;

 private:
  std::shared_ptr<IExecutor> _executor;
  std::shared_ptr<INativeExecutor> _nativeExecutor;
  std::shared_ptr<IPlatformIdentifiersFactory> _platformIdentifiersFactory;
  std::shared_ptr<IAppleAdNetworkAnalytics> _analytics;
};

class AppleAdNetworkInjector final : public ServiceInjector<IAppleAdNetworkService> {
 public:
  static std::shared_ptr<AppleAdNetworkInjector> Create();
  AppleAdNetworkInjector();

  LazyService<IAppleAdNetworkAnalytics> Analytics;
};

/// The static entry: `Init` once per process, then `Service`.
class EngineAppleAdNetworkService {
 public:
  static void Init(bool registerAttribution);
  /// Throws before `Init`.
  static std::shared_ptr<IAppleAdNetworkService> Service();
};

}  // namespace sdk::identity
