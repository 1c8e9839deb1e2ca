/*
 * Chooses which products the store's first page shows, and in what order, from the player's
 * average transaction price and level. ReOrderProductsBasedOnSegmentationParameters drives the
 * path: it loads the config asset, lets the A/B test service override it, checks the age and the
 * switch, finds the first segment the player fits and lays out the given products in that
 * segment's order. The segment lookups only read a config that is already loaded, so before a load
 * they find no segment.
 */
#include "game/store/screen/DynamicCoinPackAndBundleLayoutManager.h"

#include "engine/reflect/Describe.h"
#include "game/config/abtest/ABTestService.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/store/Store.h"

namespace quillmoor {

ENGINE_DESCRIBE(DynamicCoinPackAndBundleSegmentationConfig) {
  ENGINE_FIELDS(userAverageTransactionPriceActive, userAverageTransactionPriceMinimum,
                userAverageTransactionPriceMaximum, userCurrentMatch3LevelActive,
                userCurrentMatch3LevelMinimum, userCurrentmatch3LevelMaximum, layout);
}

ENGINE_DESCRIBE(DynamicCoinPackAndBundleLayoutManagerConfig) {
  ENGINE_FIELDS(isDynamicCoinPackAndBundleLayoutManagerActive,
                layoutsDeterminedBySegmentationConfigs);
}

std::optional<int> SegmentationParameters::GetUsersAverageTransactionPrice() const {
  if (!_store) return std::nullopt;
  return _store->GetAverageTransactionPriceToDateUSD();
}

// A missing memory card or user counts as under age, so such a player gets no dynamic layout. Age
// 12 fails and 13 passes.
bool SegmentationParameters::IsPlayerMinimumCOPPAAge() const {
  return _memoryCard && _memoryCard->user && _memoryCard->user->GetAge() > 12;
}

// Returns the object itself so that calls can be chained. SharedFrom needs the object to be owned
// by a Shared already, as it is after MakeShared in PopulateSegmentationParameters.
Shared<SegmentationParameters> SegmentationParameters::AddStore(Shared<Store> store) {
  _store = std::move(store);
  return SharedFrom(this);
}

Shared<SegmentationParameters> SegmentationParameters::AddPlayerLevel(int playerLevel) {
  _playerLevel = playerLevel;
  return SharedFrom(this);
}

Shared<SegmentationParameters> SegmentationParameters::AddMemoryCard(
    Shared<MemoryCard> memoryCard) {
  _memoryCard = std::move(memoryCard);
  return SharedFrom(this);
}

Shared<SegmentationParameters>
DynamicCoinPackAndBundleLayoutManager::PopulateSegmentationParameters() {
  const auto memoryCard = Service::Get<MemoryCard>();
  // Without a memory card the level is 0, which fails a segment whose level test is on with a
  // minimum above 0.
  return MakeShared<SegmentationParameters>()
      ->AddStore(Service::Get<Store>())
      ->AddPlayerLevel(
          memoryCard ? MetaMatch3Bridge::GetNextLevelNumberForMap(memoryCard, "Primary") : 0)
      ->AddMemoryCard(memoryCard);
}

DynamicCoinPackAndBundleLayoutManager::DynamicCoinPackAndBundleLayoutManager(
    Shared<SegmentationParameters> parameters, Shared<ABTestService> abTestService)
    : _parameters(std::move(parameters)), _abTestService(std::move(abTestService)) {}

Task<Shared<DynamicCoinPackAndBundleLayoutManagerConfig>>
DynamicCoinPackAndBundleLayoutManager::LoadAndReturnConfig() {
  // The handle is kept in a member so that UnloadResources can release the asset later.
  _load = Assets::Load<DynamicCoinPackAndBundleLayoutManagerConfig>(CONFIG);
  const auto config = co_await _load.AsTask();
  if (config && _abTestService) _abTestService->PerformOverrides(config);
  co_return config;
}

Task<> DynamicCoinPackAndBundleLayoutManager::LoadResources() {
  _config = co_await LoadAndReturnConfig();
}

void DynamicCoinPackAndBundleLayoutManager::UnloadResources() {
  // Makes a repeated call do nothing, as when Dispose is followed by the destructor.
  if (!_config) return;
  _load.Release();
  _config = nullptr;
}

Shared<DynamicCoinPackAndBundleSegmentationConfig>
DynamicCoinPackAndBundleLayoutManager::GetConfigBasedOnSegmentation() const {
  if (!_config || !_parameters) return nullptr;
  const std::optional<int> average = _parameters->GetUsersAverageTransactionPrice();
  const int level = _parameters->GetUsersPlayerLevel();
  // The first fitting segment wins, so the order in the config decides where ranges overlap. With
  // a price range of 500 to 999, averages of 500 and 999 fit while 499 and 1000 move on to the
  // next segment. Without an average every segment is skipped.
  for (const auto& segment : _config->layoutsDeterminedBySegmentationConfigs) {
    if (!segment || !segment->userAverageTransactionPriceActive || !average) continue;
    if (*average < segment->userAverageTransactionPriceMinimum ||
        *average > segment->userAverageTransactionPriceMaximum)
      continue;
    if (segment->userCurrentMatch3LevelActive && (level < segment->userCurrentMatch3LevelMinimum ||
                                                  level > segment->userCurrentmatch3LevelMaximum))
      continue;
    return segment;
  }
  return nullptr;
}

std::string DynamicCoinPackAndBundleLayoutManager::GetConfigNameBasedOnSegmentation() const {
  const auto segment = GetConfigBasedOnSegmentation();
  return segment ? segment->name : "default";
}

Task<std::optional<std::vector<Shared<Product>>>>
DynamicCoinPackAndBundleLayoutManager::ReOrderProductsBasedOnSegmentationParameters(
    std::vector<Shared<Product>> unOrderedProducts) {
  co_await LoadResources();
  if (!_config || !_parameters || !_parameters->IsPlayerMinimumCOPPAAge() ||
      !_config->isDynamicCoinPackAndBundleLayoutManagerActive)
    co_return std::nullopt;
  const auto segment = GetConfigBasedOnSegmentation();
  if (!segment) co_return std::nullopt;
  std::vector<Shared<Product>> products;
  // Matched by the platform's product, not by the configuration that names it.
  for (const auto& entry : segment->layout) {
    if (!entry) continue;
    // The outer loop follows the layout, so its order is the result's order: layout A, B, C with
    // products C, A gives A, C. Entries without a product are dropped, products outside the layout
    // are left out, and the break takes just the first match for an entry.
    for (const auto& product : unOrderedProducts) {
      if (product && product->GetSKUConfig() == entry->skuConfig) {
        products.push_back(product);
        break;
      }
    }
  }
  co_return products;
}

}  // namespace quillmoor
