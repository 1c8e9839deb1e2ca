#pragma once

#include <mutex>
#include <vector>
#include "engine/core/Event.h"
#include "sdk/common/utils/TimeFunctions.h"

namespace sdk {

/// Whether requests are worth sending.
class INetworkState {
 public:
  virtual ~INetworkState() = default;
  virtual bool Online() = 0;
  /// Reports one exchange that got no answer.
  virtual void NetworkFailed() = 0;

  engine::Event<bool> OnNetworkStateChange;
};

/// Goes offline after too many failures within a window, and comes back when it is asked after the
/// recheck delay. A device without a network is always offline.
class NetworkState final : public INetworkState {
 public:
  NetworkState(int maxFailures, engine::TimeSpan failureWindow, engine::TimeSpan recheckDelay,
               ClockPtr timeFunctions);

  bool Online() override;
  void NetworkFailed() override;

 private:
  int _maxFailures;
  int64_t _failureWindow;
  int64_t _backoff;
  ClockPtr _timeFunctions;
  std::mutex _mutex;
  std::vector<int64_t> _failures;
  int64_t _offlineAt = 0;
  bool _online = false;
};

class NullNetworkState final : public INetworkState {
 public:
  bool Online() override { return true; }
  void NetworkFailed() override {}
};

}  // namespace sdk
