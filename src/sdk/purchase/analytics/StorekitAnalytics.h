#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/purchase/models/StorekitGrantedItems.h"
#include "sdk/purchase/models/StorekitModels.h"
#include "sdk/purchase/plugin/PluginMessages.h"

namespace qv::analytics::event {
struct BalanceChange;
struct GameBalances;
enum class ExecutionEnvironment;
}  // namespace qv::analytics::event

namespace sdk::analytics {
class IAnalyticsService;
}

namespace sdk::storekit {

/// Where a store reports the facts of its purchases.
class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;
  /// The app store it serves, which decides how receipts are read.
  virtual StorekitStore GetStore() = 0;
  virtual void TrackMTX(const StorekitProduct& product) = 0;
  virtual void TrackEvent(const StorekitProduct& product) = 0;
  virtual void TrackDeferred(const StorekitProduct* product) = 0;
  virtual void TrackRewards(const StorekitProduct& product,
                            const std::shared_ptr<StorekitGrantedItems>& grantedItems) = 0;
  virtual void SendAnalyticsTrace(const plugin::PluginEvent& event) = 0;
};

/// The front of the stores: reports each paid order once for as long as the store lives.
class StorekitAnalytics {
 public:
  explicit StorekitAnalytics(std::shared_ptr<IAnalyticsProvider> analyticsProvider);

  const StorekitStore Store;

  void TrackPurchase(const StorekitProduct& product);
  void TrackDeferred(const StorekitProduct* product) { _provider->TrackDeferred(product); }
  void TrackRewards(const StorekitProduct& product,
                    const std::shared_ptr<StorekitGrantedItems>& grantedItems) {
    _provider->TrackRewards(product, grantedItems);
  }
  void SendAnalyticsTrace(const plugin::PluginEvent& event) {
    _provider->SendAnalyticsTrace(event);
  }

 private:
  std::shared_ptr<IAnalyticsProvider> _provider;
  std::vector<std::string> _trackedTransactions;
};

/// Reports nothing; the game sends its own purchase events.
class NullAnalyticsProvider final : public IAnalyticsProvider {
 public:
  explicit NullAnalyticsProvider(StorekitStore store) : _store(store) {}

  StorekitStore GetStore() override { return _store; }
  void TrackMTX(const StorekitProduct&) override {}
  void TrackEvent(const StorekitProduct&) override {}
  void TrackDeferred(const StorekitProduct*) override {}
  void TrackRewards(const StorekitProduct&, const std::shared_ptr<StorekitGrantedItems>&) override {
  }
  void SendAnalyticsTrace(const plugin::PluginEvent&) override {}

 private:
  StorekitStore _store;
};

/// The game's side of the purchase events: what was bought, where, and what the player holds.
class IZuraDetailsProvider {
 public:
  virtual ~IZuraDetailsProvider() = default;
  virtual std::vector<std::shared_ptr<qv::analytics::event::BalanceChange>> GetProductDetails(
      const std::string& productId) = 0;
  /// None adds nothing.
  virtual std::optional<std::map<std::string, std::string>> GetCustomTransactionData(
      const std::string& productId) = 0;
  virtual std::optional<std::map<std::string, std::string>> GetCustomItemData(
      const std::string& productId) = 0;
  virtual std::shared_ptr<qv::analytics::event::GameBalances> GetGameBalance() = 0;
  virtual qv::analytics::event::ExecutionEnvironment GetExecutionEnvironment() = 0;
  virtual std::string GetProductBundleId(const std::string& productId) = 0;
};

/// A paid purchase becomes a transaction and a linked item action; a deferred one an app error.
class ZuraAnalyticsProvider final : public IAnalyticsProvider {
 public:
  ZuraAnalyticsProvider(std::shared_ptr<sdk::analytics::IAnalyticsService> zura,
                        std::shared_ptr<IZuraDetailsProvider> zuraProvider, StorekitStore store)
      : _zura(std::move(zura)), _zuraProvider(std::move(zuraProvider)), _store(store) {}

  StorekitStore GetStore() override { return _store; }
  /// Nothing for the simulated store.
  void TrackMTX(const StorekitProduct& product) override;
  void TrackEvent(const StorekitProduct&) override {}
  void TrackDeferred(const StorekitProduct* product) override;
  void TrackRewards(const StorekitProduct&, const std::shared_ptr<StorekitGrantedItems>&) override {
  }
  void SendAnalyticsTrace(const plugin::PluginEvent&) override {}

 private:
  std::shared_ptr<sdk::analytics::IAnalyticsService> _zura;
  std::shared_ptr<IZuraDetailsProvider> _zuraProvider;
  StorekitStore _store;
  std::optional<std::string> _subMarket;
};

}  // namespace sdk::storekit
