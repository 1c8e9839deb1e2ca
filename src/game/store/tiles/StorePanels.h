#pragma once

#include <deque>

#include "engine/tween/Sequence.h"
#include "game/Game.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class ProductTile;

/// Where tiles of one type go on the store's pages.
class PanelManager : public Component {
  ENGINE_TYPE(PanelManager, Component)

 public:
  void Initialize(Shared<StateMachine> stateMachine) { _stateMachine = std::move(stateMachine); }
  virtual void AddTile(Ref<ProductTile> tile);

 protected:
  void Awake() override;
  void Place(Ref<ProductTile> tile, Ref<RectTransform> parent);

  Ref<RectTransform> _rectTransform;
  Shared<StateMachine> _stateMachine;
};

class LargePanelManager : public PanelManager {
  ENGINE_TYPE(LargePanelManager, PanelManager)
};

/// Small tiles fill the upper row up to the page's count, and every further one goes below.
class SmallPanelManager : public PanelManager {
  ENGINE_TYPE(SmallPanelManager, PanelManager)

 public:
  void AddTile(Ref<ProductTile> tile) override;

 private:
  Ref<RectTransform> _upperPanelGroup;
  Ref<RectTransform> _lowerPanelGroup;
};

/// The tiles of the store, kept for reuse by their template while the screen lives.
class ProductTileObjectPool : public Component {
  ENGINE_TYPE(ProductTileObjectPool, Component)

 public:
  /// Free tiles of one template.
  class ProductTilePool : public Object {
   public:
    ProductTilePool(AssetReferenceGameObjectQuillmoor reference, Ref<Transform> inactiveTilesParent)
        : baseObejctReference(std::move(reference)), _inactiveTilesParent(inactiveTilesParent) {}

    Task<Ref<ProductTile>> GetProductTile();
    void ReturnProductTile(Ref<ProductTile> tile);
    void ReleaseAll();

    AssetReferenceGameObjectQuillmoor baseObejctReference;

   private:
    std::deque<Ref<ProductTile>> _tilesQueue;
    Ref<Transform> _inactiveTilesParent;
  };

  Task<Ref<ProductTile>> CreateObjectFromPool(AssetReferenceGameObjectQuillmoor reference);
  void ReturnAllTiles();
  void ClearAndReleaseProductTiles();

 private:
  Ref<Transform> _inactiveTilesParent;
  OrderedMap<std::string, Shared<ProductTilePool>> _productTilesObjectPools;
  std::vector<std::pair<Ref<ProductTile>, Shared<ProductTilePool>>> _activeProductTiles;
};

/// "More deals": it bounces now and then to be noticed.
class IAPStoreNextPageButton : public Component {
  ENGINE_TYPE(IAPStoreNextPageButton, Component)

 public:
  void PlayAnimation();
  void StopAnimation();
  void ToggleInteractableNextPageButton(bool active);

 private:
  Vec3 _punch{1, 1, 1};
  float _duration = 0.5f;
  int _vibrato = 5;
  float _elasticity = 0.5f;
  float _loopWaitTime = 2.f;
  Ref<ParticleSystem> _particles;
  Ref<Button> _button;
  tween::Tween _sequence;
};

/// Tells players who see interstitials that a purchase ends them.
class NoAdsBanner : public Component {
  ENGINE_TYPE(NoAdsBanner, Component)

 public:
  void Init();
};

}  // namespace quillmoor
