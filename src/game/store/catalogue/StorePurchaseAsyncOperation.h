#pragma once

#include "game/Game.h"

namespace quillmoor {

class Product;
class Store;
class StoreFailure;

/// Callbacks of one purchase's progress; each may be empty.
struct PurchaseOperationObserver {
  Action<Shared<Product>, const std::string&> _onProductPurchaseStarted;
  Action<Shared<Product>> _onProductPurchasedSuccess;
  Action<Shared<Product>, Shared<StoreFailure>> _onProductPurchasedFailed;
};

/// A purchase that can be awaited. It is sent at once, so a refusal has completed it before the
/// constructor returns; awaiting gives the outcome.
class StorePurchaseAsyncOperation {
 public:
  enum class OperationResult { None, InProgress, PurchaseSuccess, PurchaseFailed };

  StorePurchaseAsyncOperation(Shared<Store> store, Shared<Product> product,
                              std::string purchaseReason,
                              std::shared_ptr<PurchaseOperationObserver> observer = nullptr);

  OperationResult GetOperationResult() const;
  /// The failure once it has failed, else none.
  Shared<StoreFailure> GetFailureReason() const;
  bool IsCompleted() const;
  Task<OperationResult> AsTask() const;

 private:
  struct Awaiter;
  std::shared_ptr<Awaiter> _awaiter;
};

}  // namespace quillmoor
