#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/purchase/plugin/PluginContext.h"
#include "sdk/purchase/store/BaseStorekit.h"
#include "sdk/purchase/store/NativeStorekit.h"

namespace sdk::storekit {

/// The store over the phone's billing plug-in: requests become native calls, and the plug-in's
/// answers, which come back as named events on a later frame, become catalogue changes and
/// listener events. It verifies no receipt itself; the plug-in is given the key for that, and the
/// game's backend validates every purchase.
class QVStorekit final : public BaseStorekit, public plugin::IPluginContextListener {
 public:
  static constexpr const char* GAME_OBJECT_NAME = "KQStorekit";

  /// The listener is added after the retrying strategy, when there is one. Without `kqProvider`
  /// the resolver chooses one; without `nativeStorekit` the Java plug-in is used.
  static std::shared_ptr<QVStorekit> Create(
      const std::shared_ptr<IStorekitListener>& storekitListener,
      std::shared_ptr<IAnalyticsProvider> analyticsProvider, std::string storePublicKey,
      std::string googleMerchantId, std::shared_ptr<IKQProvider> kqProvider = nullptr,
      std::shared_ptr<INativeStorekit> nativeStorekit = nullptr, bool disableContext = false,
      bool disableRetryInit = false);
  ~QVStorekit() override;

  void ConsumeProduct(const StorekitProductPtr& product,
                      const std::shared_ptr<StorekitGrantedItems>& grantedItems) override;
  void PurchaseProduct(const std::string& productId) override;
  void RefreshPurchases() override;
  /// Nothing on this platform.
  void RestorePurchases() override;
  /// From the receipt alone, with no expiry check.
  bool IsSubscriptionActive(const StorekitProductPtr& product) override;
  void IsSubscriptionReallyActive(const StorekitProductPtr& product) override;
  void Dispose() override;

  void OnEventReceived(const plugin::PluginEvent& event) override;
  void OnLogReceived(const plugin::PluginLog& log) override;

  StorekitStore Store() const { return _store; }
  /// None when the plug-in could not be reached.
  const std::shared_ptr<INativeStorekit>& NativeBinding() const { return _nativeBinding; }

 protected:
  void DoInitialize(const StorekitProductList& productList) override;

 private:
  QVStorekit(std::shared_ptr<IAnalyticsProvider> analyticsProvider, std::string storePublicKey,
             std::string googleMerchantId, std::shared_ptr<IKQProvider> kqProvider,
             bool disableRetryInit);

  std::shared_ptr<INativeStorekit> GetNativeBinding();
  void OnMessageReceived(const std::string& eventName, NativeMessage& message,
                         const StorekitFailure& failure);
  void ProcessPendingPurchase(const StorekitProductPtr& product);
  void OnKQConfigChange();
  /// Runs a native call; a failure is logged, and passed to `onFailure` when there is one.
  void Guarded(const char* operation, const std::function<void()>& call,
               const std::function<void(const std::string& text)>& onFailure = nullptr);

  std::shared_ptr<INativeStorekit> _nativeBinding;
  std::optional<plugin::PluginContext> _pluginContext;
  StorekitStore _store = StorekitStore::Google;
  std::string _storePublicKey;
  std::string _googleMerchantId;
  std::shared_ptr<KQConfigHandler> _configHandler;
};

}  // namespace sdk::storekit
