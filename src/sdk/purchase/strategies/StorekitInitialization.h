#pragma once

#include <functional>
#include <memory>

#include "engine/async/Routine.h"
#include "sdk/purchase/store/IStorekit.h"

namespace sdk::storekit {

using StorekitInitMethod = std::function<void(const StorekitProductList& products)>;

/// How a store's `Initialize` reaches its platform.
class IStorekitInitialization {
 public:
  virtual ~IStorekitInitialization() = default;
  virtual void Initialize(const StorekitProductList& products) = 0;
};

/// Asks the platform once, at once.
class DefaultInitialization final : public IStorekitInitialization {
 public:
  explicit DefaultInitialization(StorekitInitMethod initMethod)
      : _initMethod(std::move(initMethod)) {}
  void Initialize(const StorekitProductList& products) override;

 private:
  StorekitInitMethod _initMethod;
};

/// Asks the platform, and again 5 seconds after each failure that may pass (an unknown one, the
/// network, the login), five attempts at most. Calls that arrive while it waits are folded into
/// one more attempt with the last list.
class RetryLogicInitialization final
    : public IStorekitInitialization,
      public StorekitListenerBase,
      public std::enable_shared_from_this<RetryLogicInitialization> {
 public:
  static constexpr double RETRY_DELAY_SECONDS = 5;
  static constexpr double INIT_BUFFER_SECONDS = 3;
  static constexpr int MAX_INIT_FAILED = 5;

  /// Listens to `storekit`; make it shared before the store's other listeners are added.
  static std::shared_ptr<RetryLogicInitialization> Create(StorekitInitMethod initMethod,
                                                          IStorekit& storekit);

  void Initialize(const StorekitProductList& products) override;

  void OnInitializeSuccess() override { _failedInitializations = 0; }
  void OnInitializeFail(StorekitFailure failure) override;

  int FailedInitializations() const { return _failedInitializations; }

 private:
  explicit RetryLogicInitialization(StorekitInitMethod initMethod)
      : _initMethod(std::move(initMethod)) {}

  static engine::Routine InitCoroutine(std::weak_ptr<RetryLogicInitialization> self);
  static engine::Routine RetryCoroutine(std::weak_ptr<RetryLogicInitialization> self);
  void DoRetry();

  StorekitInitMethod _initMethod;
  StorekitProductList _products;
  engine::RoutineHandle _initRoutine;
  engine::RoutineHandle _retryRoutine;
  bool _shouldReinit = false;
  int _failedInitializations = 0;
};

}  // namespace sdk::storekit
