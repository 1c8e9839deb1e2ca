/*
 * Sends one purchase to the store and turns the store's events into a result that can be polled or
 * awaited. The constructor hooks a shared Awaiter to the three purchase events and then asks for
 * the purchase. A start only moves the result to InProgress, while a success or a failure goes
 * through MarkComplete, which ends the listening and completes the task. The getters read that
 * same Awaiter.
 */
#include "game/store/catalogue/StorePurchaseAsyncOperation.h"

#include "game/store/Store.h"

namespace quillmoor {

struct StorePurchaseAsyncOperation::Awaiter : Object {
  OperationResult operationResult = OperationResult::None;
  Shared<Store> _store;
  Shared<Product> _product;
  std::shared_ptr<PurchaseOperationObserver> _observer;
  Shared<StoreFailure> _result;
  TaskSource<OperationResult> _continuation;

  // The result is set before the task completes, so code resumed by it already finds IsCompleted
  // true. The handlers go first as well, so that a later event cannot complete the task a second
  // time.
  void MarkComplete(OperationResult result) {
    operationResult = result;
    _store->RemovePurchaseHandlers(this);
    _continuation.SetResult(result);
  }
};

StorePurchaseAsyncOperation::StorePurchaseAsyncOperation(
    Shared<Store> store, Shared<Product> product, std::string purchaseReason,
    std::shared_ptr<PurchaseOperationObserver> observer)
    : _awaiter(std::make_shared<Awaiter>()) {
  const auto awaiter = _awaiter;
  awaiter->_store = store;
  awaiter->_product = product;
  awaiter->_observer = std::move(observer);
  Awaiter* self = awaiter.get();
  // Only this product's events count; a failure without a product is anyone's.
  store->OnIAPPurchaseStarted.Add(self, [self](Shared<Product> started, const std::string& how) {
    if (started != self->_product) return;
    if (self->_observer && self->_observer->_onProductPurchaseStarted)
      self->_observer->_onProductPurchaseStarted(started, how);
    self->operationResult = OperationResult::InProgress;
  });
  store->OnIAPPurchaseSuccessful.Add(self, [self](Shared<Product> bought) {
    if (bought != self->_product) return;
    if (self->_observer && self->_observer->_onProductPurchasedSuccess)
      self->_observer->_onProductPurchasedSuccess(bought);
    self->MarkComplete(OperationResult::PurchaseSuccess);
  });
  store->OnIAPPurchaseFailed.Add(
      self, [self](Shared<Product> failed, Shared<StoreFailure> failure) {
        if (failed && failed != self->_product) return;
        if (self->_observer && self->_observer->_onProductPurchasedFailed)
          self->_observer->_onProductPurchasedFailed(failed, failure);
        // Kept before MarkComplete, as whoever awaits the task may ask for GetFailureReason as
        // soon as it resumes.
        self->_result = failure;
        self->MarkComplete(OperationResult::PurchaseFailed);
      });
  // Has to come last: a refusal is raised inside this call and would be missed without the
  // handlers above.
  store->PurchaseProduct(product, purchaseReason);
}

StorePurchaseAsyncOperation::OperationResult StorePurchaseAsyncOperation::GetOperationResult()
    const {
  return _awaiter->operationResult;
}

Shared<StoreFailure> StorePurchaseAsyncOperation::GetFailureReason() const {
  return _awaiter->_result;
}

// None and InProgress both count as not completed.
bool StorePurchaseAsyncOperation::IsCompleted() const {
  return _awaiter->operationResult == OperationResult::PurchaseSuccess ||
         _awaiter->operationResult == OperationResult::PurchaseFailed;
}

Task<StorePurchaseAsyncOperation::OperationResult> StorePurchaseAsyncOperation::AsTask() const {
  return _awaiter->_continuation.AsTask();
}

}  // namespace quillmoor
