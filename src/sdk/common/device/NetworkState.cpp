/*
 * Judges the network from the device profile and from recent failures. Enough failures in the
 * window switch it offline, and the first query after the delay switches it back and tells the
 * listeners.
 */
#include "sdk/common/device/NetworkState.h"

#include "platform/device/Device.h"

namespace sdk {

NetworkState::NetworkState(int maxFailures, engine::TimeSpan failureWindow,
                           engine::TimeSpan recheckDelay, ClockPtr timeFunctions)
    : _maxFailures(maxFailures),
      _failureWindow(WholeMillis(failureWindow)),
      _backoff(WholeMillis(recheckDelay)),
      _timeFunctions(std::move(timeFunctions)) {}

bool NetworkState::Online() {
  if (!platform::Device::Profile().IsOnline()) return false;
  std::unique_lock lock(_mutex);
  if (_online) return true;
  if (_timeFunctions->CurrentTimeMillis() <= _offlineAt + _backoff) return false;
  _online = true;
  // Handlers run without the lock, since one that asks Online() again would deadlock on this
  // mutex.
  lock.unlock();
  OnNetworkStateChange(true);
  lock.lock();
  // Read anew, because failures may have been reported while the lock was free.
  return _online;
}

void NetworkState::NetworkFailed() {
  {
    const std::lock_guard lock(_mutex);
    const int64_t now = _timeFunctions->CurrentTimeMillis();
    std::erase_if(_failures, [&](int64_t time) { return time < now - _failureWindow; });
    _failures.push_back(now);
    // Failures while offline are recorded but do not push the recheck back.
    if (!_online || std::ssize(_failures) < _maxFailures) return;
    _online = false;
    _offlineAt = now;
  }
  OnNetworkStateChange(false);
}

}  // namespace sdk
