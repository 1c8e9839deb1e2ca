#pragma once

#include "engine/assets/Assets.h"
#include "game/Game.h"

namespace quillmoor {

class Product;
class ProductConfig;
class Store;

/// The players that one layout of the store's first page is for, and that layout.
class DynamicCoinPackAndBundleSegmentationConfig : public Asset {
  ENGINE_TYPE(DynamicCoinPackAndBundleSegmentationConfig, Asset)

 public:
  /// A segment without the price test is never chosen.
  bool userAverageTransactionPriceActive = true;
  int userAverageTransactionPriceMinimum = 0;  ///< US cents, inclusive.
  int userAverageTransactionPriceMaximum = 0;  ///< US cents, inclusive.
  /// Without the level test every level passes.
  bool userCurrentMatch3LevelActive = true;
  int userCurrentMatch3LevelMinimum = 0;
  int userCurrentmatch3LevelMaximum = 0;
  std::vector<Shared<ProductConfig>> layout;
};

/// The segments, tried in order.
class DynamicCoinPackAndBundleLayoutManagerConfig : public Asset {
  ENGINE_TYPE(DynamicCoinPackAndBundleLayoutManagerConfig, Asset)

 public:
  bool isDynamicCoinPackAndBundleLayoutManagerActive = true;
  std::vector<Shared<DynamicCoinPackAndBundleSegmentationConfig>>
      layoutsDeterminedBySegmentationConfigs;
};

/// What decides a player's segment: what they pay on average and the level they are on.
class SegmentationParameters : public Object {
 public:
  int GetUsersPlayerLevel() const { return _playerLevel; }
  /// US cents; none without a store.
  std::optional<int> GetUsersAverageTransactionPrice() const;
  /// Above 12.
  bool IsPlayerMinimumCOPPAAge() const;

  Shared<SegmentationParameters> AddStore(Shared<Store> store);
  Shared<SegmentationParameters> AddPlayerLevel(int playerLevel);
  Shared<SegmentationParameters> AddMemoryCard(Shared<MemoryCard> memoryCard);

 private:
  int _playerLevel = 0;
  Shared<Store> _store;
  Shared<MemoryCard> _memoryCard;
};

/// Chooses and orders the products of the store's first page for the player's segment. Players
/// under 13 and a configuration switched off get none, and the page shows its default.
class DynamicCoinPackAndBundleLayoutManager : public Object {
 public:
  static constexpr char CONFIG[] =
      "Assets/Data/Quillmoor/Store/DynamicCoinPacksAndBundles/"
      "DynamicCoinPackAndBundleLayoutManagerConfig.asset";

  static Shared<SegmentationParameters> PopulateSegmentationParameters();

  DynamicCoinPackAndBundleLayoutManager(Shared<SegmentationParameters> parameters,
                                        Shared<ABTestService> abTestService);
  ~DynamicCoinPackAndBundleLayoutManager() override { UnloadResources(); }

  /// None where no dynamic layout applies; otherwise the products to show, possibly none.
  Task<std::optional<std::vector<Shared<Product>>>> ReOrderProductsBasedOnSegmentationParameters(
      std::vector<Shared<Product>> unOrderedProducts);
  Shared<DynamicCoinPackAndBundleSegmentationConfig> GetConfigBasedOnSegmentation() const;
  /// "default" when no segment is chosen. It ignores the age and the switch.
  std::string GetConfigNameBasedOnSegmentation() const;

  Task<> LoadResources();
  Task<Shared<DynamicCoinPackAndBundleLayoutManagerConfig>> LoadAndReturnConfig();
  void UnloadResources();
  void Dispose() { UnloadResources(); }
  const Shared<DynamicCoinPackAndBundleLayoutManagerConfig>& config() const { return _config; }

 private:
  Shared<SegmentationParameters> _parameters;
  Shared<DynamicCoinPackAndBundleLayoutManagerConfig> _config;
  Shared<ABTestService> _abTestService;
  AssetHandle<DynamicCoinPackAndBundleLayoutManagerConfig> _load;
};

}  // namespace quillmoor
