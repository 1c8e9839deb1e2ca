#pragma once

#include <deque>

#include "game/store/StoreFlowState.h"

namespace quillmoor {

class NivoraStorePopup;
class Product;
class Store;
class StoreFailure;
class Window;

/// A step of the store screen's purchase flow. The store's events reach the current one, and may
/// replace it while the store is still raising them.
class IAPStoreState : public StoreFlowState {
 public:
  IAPStoreState(Ref<NivoraStorePopup> storeScreen, Shared<Store> store,
                Shared<Product> product = nullptr)
      : _storeScreen(storeScreen), _store(std::move(store)), _product(std::move(product)) {}

  virtual void IAPPurchaseStarted(Shared<Product>) {}
  virtual void IAPPurchaseSuccessful(Shared<Product>) {}
  virtual void IAPPurchaseFailure(Shared<Product>, Shared<StoreFailure>) {}
  virtual void IAPConsumeStarted(Shared<Product>) {}
  virtual void IAPConsumeSuccessful(Shared<Product>) {}
  virtual void IAPConsumeFailed(Shared<Product>, Shared<StoreFailure>) {}

 protected:
  Ref<NivoraStorePopup> _storeScreen;
  Shared<Store> _store;
  Shared<Product> _product;
};

/// The store was not ready: it is started again, for 1 to 5 seconds.
class TryToReinitializeIAPStoreState : public IAPStoreState {
 public:
  using IAPStoreState::IAPStoreState;
  ~TryToReinitializeIAPStoreState() override;

  void Enter() override;
  void Update(float delta) override;

 private:
  void Unsubscribe();

  Shared<StoreFailure> _storeFailure;
  bool _success = false;
  bool _interrupt = false;
  bool _concluded = false;
  static constexpr float _timeOut = 5.f;
  float _timer = _timeOut;
  float _timeToWaitBeforePushNewScreen = 1.f;
};

/// The store cannot be reached: a dialog, then the screen closes.
class StoreFailedToInitializeIAPStoreState : public IAPStoreState {
 public:
  StoreFailedToInitializeIAPStoreState(Ref<NivoraStorePopup> storeScreen, Shared<Store> store,
                                       Shared<StoreFailure> storeFailure)
      : IAPStoreState(storeScreen, std::move(store)), _storeFailure(std::move(storeFailure)) {}

  void Enter() override;
  void Exit() override;

 private:
  Task<> ShowDialog();

  Shared<StoreFailure> _storeFailure;
};

/// Grants, one reward window after another, what was paid and not yet granted.
class TryPendingConsumeFromSuccessfulPurchase : public IAPStoreState {
 public:
  TryPendingConsumeFromSuccessfulPurchase(Ref<NivoraStorePopup> storeScreen, Shared<Store> store);

  void Enter() override;
  void Exit() override;
  void IAPConsumeSuccessful(Shared<Product> product) override;
  void IAPConsumeFailed(Shared<Product> product, Shared<StoreFailure> failure) override;

 private:
  void Give();
  void Closed();

  std::deque<Shared<Product>> _queueOfPurchasedItemsThatHaveNotBeenConsumed;
  std::shared_ptr<CaptureGrantRewardPopupEvents> _capture;
  bool _consumeErrorReceived = false;
  Shared<Product> _productWhichErrorDuringConsume;
};

class TryPurchaseProductIAPStoreState : public IAPStoreState {
 public:
  using IAPStoreState::IAPStoreState;

  void Enter() override;
  void IAPPurchaseStarted(Shared<Product>) override {}
  void IAPPurchaseSuccessful(Shared<Product> product) override;
  void IAPPurchaseFailure(Shared<Product> product, Shared<StoreFailure> failure) override;
};

class PurchaseSuccessfulIAPStoreState : public IAPStoreState {
 public:
  using IAPStoreState::IAPStoreState;

  void Enter() override;
};

class PurchaseFailureIAPStoreState : public IAPStoreState {
 public:
  PurchaseFailureIAPStoreState(Ref<NivoraStorePopup> storeScreen, Shared<Store> store,
                               Shared<Product> product, Shared<StoreFailure> storeFailure)
      : IAPStoreState(storeScreen, std::move(store), std::move(product)),
        _storeFailure(std::move(storeFailure)) {}

  void Enter() override;

 private:
  Shared<StoreFailure> _storeFailure;
};

/// The reward window consumes the purchase and grants it.
class GiveProductFromPurchaseIAPStoreState : public IAPStoreState {
 public:
  using IAPStoreState::IAPStoreState;

  void Enter() override;
  void IAPConsumeSuccessful(Shared<Product> product) override;
  void IAPConsumeFailed(Shared<Product> product, Shared<StoreFailure> failure) override;
};

/// Waits for the reward window to close, then shows the page again.
class ConsumeSuccessfulIAPStoreState : public IAPStoreState {
 public:
  using IAPStoreState::IAPStoreState;

  void Enter() override;
  void Exit() override;

 private:
  void HandleWindowPreHide(Ref<Window> window, bool forward);
};

class ConsumeFailureIAPStoreState : public IAPStoreState {
 public:
  using IAPStoreState::IAPStoreState;

  void Enter() override;

 private:
  Task<> ShowDialog();
};

}  // namespace quillmoor
