#pragma once

#include <memory>
#include <vector>

#include "sdk/purchase/models/StorekitModels.h"

namespace sdk::storekit {

/// What a store tells those who listen to it. Events are raised on the main thread, and may be
/// raised inside the call that caused them.
class IStorekitListener {
 public:
  virtual ~IStorekitListener() = default;
  virtual void OnPurchaseSuccess(const StorekitProductPtr& product) = 0;
  /// Bought, with the payment still pending.
  virtual void OnPurchaseDeferred(const StorekitProductPtr& product) = 0;
  virtual void OnPurchaseFail(const StorekitProductPtr& product, StorekitFailure failure) = 0;
  virtual void OnConsumeSuccess(const StorekitProductPtr& product) = 0;
  virtual void OnConsumeFail(const StorekitProductPtr& product, StorekitFailure failure) = 0;
  virtual void OnPurchasesRestoreSuccess() = 0;
  virtual void OnPurchasesRestoreFail(StorekitFailure failure) = 0;
  virtual void OnInitializeSuccess() = 0;
  virtual void OnInitializeFail(StorekitFailure failure) = 0;
  virtual void OnPurchaseInitiatedFromStore(const StorekitProductPtr& product) = 0;
  virtual void OnSubscriptionChecked(const StorekitProductPtr& product, bool active) = 0;
  /// Paid and not yet consumed: grant it, then consume it.
  virtual void OnPendingPurchase(const StorekitProductPtr& product) = 0;
};

/// A listener that hears only the events it overrides.
class StorekitListenerBase : public IStorekitListener {
 public:
  void OnPurchaseSuccess(const StorekitProductPtr&) override {}
  void OnPurchaseDeferred(const StorekitProductPtr&) override {}
  void OnPurchaseFail(const StorekitProductPtr&, StorekitFailure) override {}
  void OnConsumeSuccess(const StorekitProductPtr&) override {}
  void OnConsumeFail(const StorekitProductPtr&, StorekitFailure) override {}
  void OnPurchasesRestoreSuccess() override {}
  void OnPurchasesRestoreFail(StorekitFailure) override {}
  void OnInitializeSuccess() override {}
  void OnInitializeFail(StorekitFailure) override {}
  void OnPurchaseInitiatedFromStore(const StorekitProductPtr&) override {}
  void OnSubscriptionChecked(const StorekitProductPtr&, bool) override {}
  void OnPendingPurchase(const StorekitProductPtr&) override {}
};

/// Raises each event on every listener, in the order they were added. Listeners are held weakly:
/// one that is gone hears nothing more. An error raised by a listener ends that event.
class StorekitEventDispatcher {
 public:
  virtual ~StorekitEventDispatcher() = default;

  /// Ignores a missing listener and one already added.
  virtual void AddListener(const std::shared_ptr<IStorekitListener>& listener);
  virtual void RemoveListener(const std::shared_ptr<IStorekitListener>& listener);

  void DispatchOnPurchaseSuccess(const StorekitProductPtr& product);
  void DispatchOnPurchaseDeferred(const StorekitProductPtr& product);
  void DispatchOnPurchaseFail(const StorekitProductPtr& product, const StorekitFailure& failure);
  void DispatchOnConsumeSuccess(const StorekitProductPtr& product);
  void DispatchOnConsumeFail(const StorekitProductPtr& product, const StorekitFailure& failure);
  void DispatchOnPurchasesRestoreSuccess();
  void DispatchOnPurchasesRestoreFail(const StorekitFailure& failure);
  void DispatchOnInitializeSuccess();
  void DispatchOnInitializeFail(const StorekitFailure& failure);
  void DispatchOnPurchaseInitiatedFromStore(const StorekitProductPtr& product);
  void DispatchOnSubscriptionChecked(const StorekitProductPtr& product, bool active);
  void DispatchOnPendingPurchase(const StorekitProductPtr& product);

 private:
  template <class Call>
  void Dispatch(const Call& call);

  std::vector<std::weak_ptr<IStorekitListener>> _listeners;
};

}  // namespace sdk::storekit
