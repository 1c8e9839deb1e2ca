/*
 * Carries a store's initialization to the platform, either directly or through coroutines that
 * space out and repeat the attempts. An attempt calls the init method and then waits out a buffer,
 * during which new requests only set a flag. The coroutines hold the strategy weakly and end
 * quietly if it is gone when they wake.
 */
#include "sdk/purchase/strategies/StorekitInitialization.h"

#include "engine/async/Wait.h"
#include "sdk/purchase/strategies/CoroutineUtils.h"

namespace sdk::storekit {

void DefaultInitialization::Initialize(const StorekitProductList& products) {
  if (_initMethod) _initMethod(products);
}

std::shared_ptr<RetryLogicInitialization> RetryLogicInitialization::Create(
    StorekitInitMethod initMethod, IStorekit& storekit) {
  std::shared_ptr<RetryLogicInitialization> strategy(
      new RetryLogicInitialization(std::move(initMethod)));
  storekit.AddListener(strategy);
  return strategy;
}

void RetryLogicInitialization::Initialize(const StorekitProductList& products) {
  _products = products;
  _failedInitializations = 0;
  // The next attempt reads the stored list when it starts, so saving the list above and setting
  // the flag is enough.
  if (_initRoutine || _retryRoutine) {
    _shouldReinit = true;
    return;
  }
  _initRoutine = CoroutineUtils::Run(InitCoroutine(weak_from_this()));
}

engine::Routine RetryLogicInitialization::InitCoroutine(
    std::weak_ptr<RetryLogicInitialization> self) {
  if (auto strategy = self.lock()) {
    strategy->_shouldReinit = false;
    const StorekitProductList products = strategy->_products;
    const StorekitInitMethod initMethod = strategy->_initMethod;
    // Released before the call, so the coroutine does not keep the strategy alive; the copies stay
    // valid even if the call destroys it.
    strategy.reset();
    if (initMethod) initMethod(products);
  }
  co_await engine::Seconds(INIT_BUFFER_SECONDS);
  const auto strategy = self.lock();
  if (!strategy) co_return;
  if (strategy->_shouldReinit) {
    strategy->_initRoutine = CoroutineUtils::Run(InitCoroutine(self));
  } else {
    strategy->_initRoutine = nullptr;
  }
}

engine::Routine RetryLogicInitialization::RetryCoroutine(
    std::weak_ptr<RetryLogicInitialization> self) {
  co_await engine::Seconds(RETRY_DELAY_SECONDS);
  const auto strategy = self.lock();
  if (!strategy) co_return;
  // The attempt started below already uses the newest list, so no further one is owed.
  strategy->_shouldReinit = false;
  strategy->_retryRoutine = nullptr;
  strategy->_initRoutine = CoroutineUtils::Run(InitCoroutine(self));
}

void RetryLogicInitialization::OnInitializeFail(StorekitFailure failure) {
  switch (failure.Reason) {
    case StorekitFailureReason::Unknown:
    case StorekitFailureReason::NetworkError:
    case StorekitFailureReason::LoginError:
      return DoRetry();
    default:
      return;
  }
}

void RetryLogicInitialization::DoRetry() {
  ++_failedInitializations;
  // With a maximum of 5, failures one to four each schedule a retry and the fifth does not.
  if (_failedInitializations > MAX_INIT_FAILED - 1) return;
  _initRoutine.Stop();
  _retryRoutine.Stop();
  _initRoutine = nullptr;
  _retryRoutine = CoroutineUtils::Run(RetryCoroutine(weak_from_this()));
}

}  // namespace sdk::storekit
