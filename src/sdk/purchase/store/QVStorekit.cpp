#include "sdk/purchase/store/QVStorekit.h"

#include "engine/reflect/Enum.h"
#include "platform/device/NativeBridge.h"

namespace sdk::storekit {

std::shared_ptr<QVStorekit> QVStorekit::Create(
    const std::shared_ptr<IStorekitListener>& storekitListener,
    std::shared_ptr<IAnalyticsProvider> analyticsProvider, std::string storePublicKey,
    std::string googleMerchantId, std::shared_ptr<IKQProvider> kqProvider,
    std::shared_ptr<INativeStorekit> nativeStorekit, bool disableContext, bool disableRetryInit) {
  std::shared_ptr<QVStorekit> store(
      new QVStorekit(std::move(analyticsProvider), std::move(storePublicKey),
                     std::move(googleMerchantId), std::move(kqProvider), disableRetryInit));
  store->AddListener(storekitListener);
  if (!disableContext) {
    try {
      store->_pluginContext.emplace(store, GAME_OBJECT_NAME);
    } catch (const std::exception& error) {
      // The store then works as one without its plug-in: every call fails in the guarded way.
      store->kqProvider->LogError(std::string("The plug-in context could not be made. Error: ") +
                                  error.what());
      engine::Log::Error("The store has no plug-in context: {}", error.what());
    }
  }
  store->_nativeBinding = nativeStorekit ? std::move(nativeStorekit) : store->GetNativeBinding();
  return store;
}

QVStorekit::QVStorekit(std::shared_ptr<IAnalyticsProvider> analyticsProvider,
                       std::string storePublicKey, std::string googleMerchantId,
                       std::shared_ptr<IKQProvider> kqProvider, bool disableRetryInit)
    : BaseStorekit(std::move(analyticsProvider), std::move(kqProvider), disableRetryInit),
      _store(analytics->Store),
      _storePublicKey(std::move(storePublicKey)),
      _googleMerchantId(std::move(googleMerchantId)) {}

QVStorekit::~QVStorekit() { Dispose(); }

std::shared_ptr<INativeStorekit> QVStorekit::GetNativeBinding() {
  try {
    return std::make_shared<AndroidNativeStorekit>(
        _pluginContext ? _pluginContext->Context : nullptr, engine::EnumName(_store),
        _storePublicKey, _googleMerchantId);
  } catch (const std::exception& error) {
    kqProvider->LogError(
        std::string("GetNativeBinding. Something went wrong during native binding creation. "
                    "Error: ") +
        error.what());
    return nullptr;
  }
}

void QVStorekit::Guarded(const char* operation, const std::function<void()>& call,
                         const std::function<void(const std::string& text)>& onFailure) {
  std::string text;
  try {
    if (!_nativeBinding) throw platform::NativeError("the billing plug-in is not available");
    call();
    return;
  } catch (const std::exception& error) {
    text = fmt::format("Something went wrong during native call. {}. Error: {}", operation,
                       error.what());
  }
  kqProvider->LogError(text);
  if (onFailure) onFailure(text);
}

void QVStorekit::DoInitialize(const StorekitProductList& productList) {
  Guarded(
      "DoInitialize", [&] { _nativeBinding->Initialize(productList); },
      [this](const std::string& text) {
        SetFlags(false, false);
        DispatchOnInitializeFail({text, StorekitFailureReason::Unknown});
      });
}

void QVStorekit::PurchaseProduct(const std::string& productId) {
  const StorekitProductPtr product = GetStorekitProduct(productId);
  if (!CanPurchaseProduct(product)) return;
  Guarded(
      "PurchaseProduct", [&] { _nativeBinding->PurchaseProduct(productId); },
      [&](const std::string& text) {
        DispatchOnPurchaseFail(product, {text, StorekitFailureReason::Unknown});
      });
}

void QVStorekit::ConsumeProduct(const StorekitProductPtr& given,
                                const std::shared_ptr<StorekitGrantedItems>& grantedItems) {
  const StorekitProductPtr product = given ? GetStorekitProduct(given->ProductId) : nullptr;
  if (!CanConsumeProduct(product)) return;
  analytics->TrackRewards(*product, grantedItems);
  Guarded(
      "ConsumeProduct",
      [&] { _nativeBinding->ConsumeProduct(product->ProductId, product->Receipt->consumeToken); },
      [&](const std::string& text) {
        DispatchOnConsumeFail(product, {text, StorekitFailureReason::Unknown});
      });
}

void QVStorekit::IsSubscriptionReallyActive(const StorekitProductPtr& product) {
  if (!Initialized() || !product) return;
  Guarded("IsSubscriptionReallyActive",
          [&] { _nativeBinding->IsSubscriptionReallyActive(*product); });
}

void QVStorekit::RefreshPurchases() {
  if (!Initialized()) return;
  Guarded("RefreshPurchases", [&] { _nativeBinding->RefreshPurchases(); });
}

void QVStorekit::RestorePurchases() {
  if (!Initialized()) return;
  Guarded("RestorePurchases", [&] { _nativeBinding->RestorePurchases(); });
}

bool QVStorekit::IsSubscriptionActive(const StorekitProductPtr& product) {
  return product && _nativeBinding && _nativeBinding->IsSubscriptionActive(*product);
}

void QVStorekit::Dispose() {
  if (_configHandler) kqProvider->RemoveConfigListener(_configHandler);
  _configHandler = nullptr;
}

void QVStorekit::OnKQConfigChange() {
  Guarded("SetReceiptValidation",
          [&] { _nativeBinding->SetReceiptValidation(kqProvider->GetReceiptValidationFlag()); });
}

void QVStorekit::OnEventReceived(const plugin::PluginEvent& event) {
  analytics->SendAnalyticsTrace(event);
  NativeMessage message;
  try {
    if (event.Data) Populate(Json::Parse(*event.Data, "store event"), message);
    message.CastReceiptData(_store);
  } catch (const std::exception& error) {
    kqProvider->LogError(fmt::format("OnEventReceived. Dropped {} whose body could not be read: {}",
                                     event.Event, error.what()));
    engine::Log::Warning("The store dropped {}, whose body could not be read: {}", event.Event,
                         error.what());
    return;
  }
  const StorekitFailure failure(event.Message,
                                static_cast<StorekitFailureReason>(message.FailureReason));
  OnMessageReceived(event.Event, message, failure);
}

void QVStorekit::OnMessageReceived(const std::string& eventName, NativeMessage& message,
                                   const StorekitFailure& failure) {
  using Names = StorekitConstants;
  const StorekitProductPtr& product = message.StorekitProduct;
  const auto receiptOf = [&] { return product ? product->Receipt : nullptr; };

  if (eventName == Names::EVENT_ON_INITIALIZE_SUCCESS) {
    if (!_configHandler) {
      _configHandler = std::make_shared<KQConfigHandler>(
          [weak = std::weak_ptr(std::static_pointer_cast<QVStorekit>(shared_from_this()))](
              const void*) {
            if (const auto store = weak.lock()) store->OnKQConfigChange();
          });
      kqProvider->AddConfigListener(_configHandler);
    }
    OnKQConfigChange();
    products = StorekitCatalogue();
    for (const StorekitProductPtr& listed : message.StorekitProducts) {
      if (listed) products[listed->ProductId] = listed;
    }
    SetFlags(true, false);
    DispatchOnInitializeSuccess();
    for (const StorekitProductPtr& processed : GetProcessedProducts()) {
      ProcessPendingPurchase(processed);
    }
  } else if (eventName == Names::EVENT_ON_INITIALIZE_FAIL) {
    SetFlags(false, false);
    DispatchOnInitializeFail(failure);
  } else if (eventName == Names::EVENT_ON_PURCHASE_SUCCESS) {
    if (!product) return;
    OverrideProductReceipt(product->ProductId, receiptOf());
    if (product->PurchaseStatus() == StorekitPurchaseStatus::Purchased) {
      analytics->TrackPurchase(*product);
      DispatchOnPurchaseSuccess(product);
    } else {
      analytics->TrackDeferred(product.get());
      DispatchOnPurchaseDeferred(product);
    }
  } else if (eventName == Names::EVENT_ON_PURCHASE_FAIL) {
    DispatchOnPurchaseFail(product, failure);
  } else if (eventName == Names::EVENT_ON_CONSUME_SUCCESS) {
    // The receipt changes even when a listener fails.
    const auto settle = [&] {
      if (!product) return;
      const bool consumable = product->Type == StorekitProductType::Consumable;
      OverrideProductReceipt(product->ProductId, consumable ? nullptr : receiptOf());
    };
    try {
      DispatchOnConsumeSuccess(product);
    } catch (...) {
      settle();
      throw;
    }
    settle();
  } else if (eventName == Names::EVENT_ON_CONSUME_FAIL) {
    DispatchOnConsumeFail(product, failure);
  } else if (eventName == Names::EVENT_ON_PURCHASES_RESTORE_SUCCESS) {
    DispatchOnPurchasesRestoreSuccess();
  } else if (eventName == Names::EVENT_ON_PURCHASES_RESTORE_FAIL) {
    DispatchOnPurchasesRestoreFail(failure);
  } else if (eventName == Names::EVENT_ON_PURCHASE_FROM_STORE) {
    DispatchOnPurchaseInitiatedFromStore(product);
  } else if (eventName == Names::EVENT_ON_SUBSCRIPTION_CHECKED) {
    if (product) OverrideProductReceipt(product->ProductId, receiptOf());
    DispatchOnSubscriptionChecked(product, message.SubscriptionActive);
  } else if (eventName == Names::EVENT_ON_PENDING_PURCHASE) {
    if (product) ProcessPendingPurchase(product);
  }
}

void QVStorekit::ProcessPendingPurchase(const StorekitProductPtr& product) {
  if (!product->hasReceipt()) return;
  if (product->Type == StorekitProductType::NonConsumable && product->Receipt->WasAcknowledged()) {
    return;
  }
  if (product->PurchaseStatus() != StorekitPurchaseStatus::Purchased) return;
  analytics->TrackPurchase(*product);
  OverrideProductReceipt(product->ProductId, product->Receipt);
  DispatchOnPendingPurchase(product);
}

void QVStorekit::OnLogReceived(const plugin::PluginLog& log) {
  std::string text = log.Message;
  if (log.Exception) {
    text = "NativeLog: " + log.Message + " - Exception: " + *log.Exception +
           " - Trace: " + log.StackTrace;
  }
  switch (log.Severity) {
    case plugin::LogSeverity::VERBOSE:
    case plugin::LogSeverity::DEBUG:
      return kqProvider->LogDebug(text);
    case plugin::LogSeverity::INFO:
      return kqProvider->LogInfo(text);
    case plugin::LogSeverity::WARNING:
      return kqProvider->LogWarning(text);
    case plugin::LogSeverity::ERROR:
    case plugin::LogSeverity::ASSERT:
      return kqProvider->LogError(text);
  }
}

}  // namespace sdk::storekit
