#pragma once

#include "sdk/analytics/IAnalyticsService.h"

namespace sdk::config {

/// Is told the fingerprint of the configuration now in use.
class IConfigAnalytics {
 public:
  virtual ~IConfigAnalytics() = default;
  virtual void RegisterConfigFingerprint(const std::string& fingerprint) = 0;
};

/// Has the analytics events that follow carry the fingerprint.
class ZuraConfigAnalytics final : public IConfigAnalytics {
 public:
  explicit ZuraConfigAnalytics(std::shared_ptr<analytics::IAnalyticsService> service)
      : _service(std::move(service)) {}
  void RegisterConfigFingerprint(const std::string& fingerprint) override {
    _service->SetConfigFingerprint(fingerprint);
  }

 private:
  std::shared_ptr<analytics::IAnalyticsService> _service;
};

class NullConfigAnalytics final : public IConfigAnalytics {
 public:
  void RegisterConfigFingerprint(const std::string&) override {}
};

}  // namespace sdk::config
