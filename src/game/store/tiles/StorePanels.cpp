/*
 * Moves store tiles between their pools and the page, and drives two extras there, the bouncing
 * next-page button and the no-ads banner. CreateObjectFromPool takes a free tile of the template
 * or creates one, a panel manager parents, shows and rescales it, and ReturnAllTiles puts the
 * tiles handed out back into the pools they came from. Clearing for good goes through that return
 * first, because a pool destroys only the tiles in its own queue.
 */
#include "game/store/tiles/StorePanels.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/services/ads/AdsService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/states/StateMachine.h"
#include "game/store/screen/StorePages.h"
#include "game/store/tiles/ProductTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(PanelManager) {}
ENGINE_DESCRIBE(LargePanelManager) {}
ENGINE_DESCRIBE(SmallPanelManager) { ENGINE_FIELDS(_upperPanelGroup, _lowerPanelGroup); }
ENGINE_DESCRIBE(ProductTileObjectPool) { ENGINE_FIELDS(_inactiveTilesParent); }
ENGINE_DESCRIBE(IAPStoreNextPageButton) {
  ENGINE_FIELDS(_punch, _duration, _vibrato, _elasticity, _loopWaitTime, _particles, _button);
}
ENGINE_DESCRIBE(NoAdsBanner) {}

void PanelManager::Awake() { _rectTransform = GetComponent<RectTransform>(); }

void PanelManager::AddTile(Ref<ProductTile> tile) { Place(tile, _rectTransform); }

void PanelManager::Place(Ref<ProductTile> tile, Ref<RectTransform> parent) {
  tile->transform->SetParent(parent, false);
  tile->sceneObject->SetActive(true);
  tile->transform->SetLocalScale(Vec3(1));
}

void SmallPanelManager::AddTile(Ref<ProductTile> tile) {
  // Outside a store page there is no row size to ask for, so two per row is used. With three per
  // row, the first three tiles go up and the fourth goes down.
  const auto page = _stateMachine ? _stateMachine->GetState().As<IAPStorePage>() : nullptr;
  const int perRow = page ? page->GetNumberOfSmallProductTilesPerRow() : 2;
  Place(tile, _upperPanelGroup->ChildCount() >= perRow ? _lowerPanelGroup : _upperPanelGroup);
}

Task<Ref<ProductTile>> ProductTileObjectPool::ProductTilePool::GetProductTile() {
  if (!_tilesQueue.empty()) {
    const Ref<ProductTile> tile = _tilesQueue.front();
    _tilesQueue.pop_front();
    co_return tile;
  }
  const Ref<SceneObject> made = co_await baseObejctReference.InstantiateAsync(_inactiveTilesParent);
  co_return made ? made->GetComponent<ProductTile>() : Ref<ProductTile>();
}

void ProductTileObjectPool::ProductTilePool::ReturnProductTile(Ref<ProductTile> tile) {
  if (!tile) return;
  _tilesQueue.push_back(tile);
  tile->transform->SetParent(_inactiveTilesParent, false);
  tile->Release();
}

void ProductTileObjectPool::ProductTilePool::ReleaseAll() {
  for (const auto& tile : _tilesQueue)
    if (tile) Destroy(tile->sceneObject);
  _tilesQueue.clear();
}

Task<Ref<ProductTile>> ProductTileObjectPool::CreateObjectFromPool(
    AssetReferenceGameObjectQuillmoor reference) {
  auto& pool = _productTilesObjectPools[reference.RuntimeKey()];
  if (!pool) pool = MakeShared<ProductTilePool>(reference, _inactiveTilesParent);
  // Keeps the pool by a handle of its own, since other calls may change the map during the wait
  // below.
  const Shared<ProductTilePool> from = pool;
  const Ref<ProductTile> tile = co_await from->GetProductTile();
  if (tile) _activeProductTiles.emplace_back(tile, from);
  co_return tile;
}

void ProductTileObjectPool::ReturnAllTiles() {
  while (!_activeProductTiles.empty()) {
    // Copied by value, because the entry is erased before the tile goes back.
    const auto [tile, pool] = _activeProductTiles.front();
    _activeProductTiles.erase(_activeProductTiles.begin());
    pool->ReturnProductTile(tile);
  }
}

void ProductTileObjectPool::ClearAndReleaseProductTiles() {
  ReturnAllTiles();
  for (const auto& [key, pool] : _productTilesObjectPools) pool->ReleaseAll();
}

void IAPStoreNextPageButton::PlayAnimation() {
  // A second call would otherwise leave two loops punching the same button. With the defaults a
  // cycle takes 2.5 seconds, a 0.5 second punch and a 2 second wait.
  _sequence.Kill();
  _sequence = tween::Sequence(this)
                  .Append(tween::PunchScale(sceneObject, _punch, _duration, _vibrato, _elasticity))
                  .AppendInterval(_loopWaitTime)
                  .Loops(-1);
  if (_particles) _particles->Play();
}

void IAPStoreNextPageButton::StopAnimation() {
  _sequence.Kill();
  if (_particles) _particles->Stop();
}

void IAPStoreNextPageButton::ToggleInteractableNextPageButton(bool active) {
  if (_button) _button->interactable = active;
}

void NoAdsBanner::Init() {
  const auto ads = Service::Get<AdsService>();
  // Without an ads service the banner stays hidden.
  sceneObject->SetActive(ads && ads->shouldShowInterstitialBanner());
}

}  // namespace quillmoor
