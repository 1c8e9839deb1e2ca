#pragma once

#include "game/Game.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/store/tiles/ProductTile.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class IAPStoreNextPageButton;
class MetaGameObjectGroupManager;
class NoAdsBanner;
class PanelManager;
class Product;
class ProductTileObjectPool;
class Store;
class StoreFailure;

/// The store: coin packs and bundles for real money, on a first page chosen for the player and a
/// page of everything. It runs two machines: one for its pages, one for the purchase under way.
class NivoraStorePopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraStorePopup, NivoraWindowLogic)

 public:
  void Init(Ref<Window> window) override;
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void ExitButton() override;
  HudElement GetHudElementsForWindow() override;

  /// Where the player came from: "meta", "out_of_lives"...; empty when the opener did not say.
  std::string GetHowTheUserArrivedAtPurchasing() const;

  void TurnOnCommunicateWithStore(bool moveUpSiblingTree, bool turnOffScrim);
  void TurnOffCommunicateWithStore(bool moveDownSiblingTree, bool restoreScrim);
  Task<> FadeInNivoraStorePopup(bool refreshLayout);
  void FadeOutNivoraStorePopup();
  void AnimateInNivoraStorePopupWithAnimation();
  void InitializeNivoraStorePopup();
  void TurnOffStoreComponentsWhenStoreUnavailable();
  void TurnOnStoreComponentsWhenStoreAvailable();
  void ShowNextPageButton();
  void HideNextPageButton();
  void ToggleInteractableNextPageButton(bool active);
  void ResetProductTiles();
  /// One after another; `onCreated` gets them all once they are placed.
  Task<> CreateAvailableProductTiles(std::vector<Shared<Product>> products,
                                     Action<std::vector<Ref<ProductTile>>> onCreated);
  Task<Ref<ProductTile>> AddTile(Shared<Product> product);

  Ref<IAPStoreNextPageButton> GetNextPageButton() const { return _nextPageButtonComponent; }
  float GetTimeInSecondsForFade() const { return _timeInSecondsForFade; }
  void SetExitButtonPressed(bool pressed) { _onExitButtonPressed = pressed; }
  bool StoreHasPendingPurchasesNotConsumed() const;

  void OnScrimPressed();
  void OnNextPageButtonPressed();
  void OnProductTileWasPressed(Ref<ProductTile> tile);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandlePurchaseStarted(Shared<Product> product, const std::string& howTheUserArrived);
  void HandlePurchaseSuccessful(Shared<Product> product);
  void HandlePurchaseFailed(Shared<Product> product, Shared<StoreFailure> failure);
  void HandleConsumeStarted(Shared<Product> product);
  void HandleConsumeSuccessful(Shared<Product> product);
  void HandleConsumeFailed(Shared<Product> product, Shared<StoreFailure> failure);
  Ref<PanelManager> PanelFor(TileType type) const;
  void FadeTo(float alpha);

  float _timeInSecondsForFade = 0.5f;
  Ref<SceneObject> _communicationWithStoreIndicator;
  Ref<SelfContainedAnimation> _communicationWithStoreIndicationAnimation;
  Ref<Image> _scrimImageComponent;
  Ref<SceneObject> _bannerObjectComponent;
  Ref<SceneObject> _exitButtonObjectComponent;
  Ref<NoAdsBanner> _noAdsBanner;
  Ref<CanvasGroup> _canvasGroup;
  Ref<IAPStoreNextPageButton> _nextPageButtonComponent;
  MetaGameObjectGroupsMask _objectsToHide;
  Ref<ProductTileObjectPool> _productTileObjectPool;
  Ref<ScrollView> _scrollRect;
  Ref<RectTransform> _tilesContent;
  Ref<RectTransform> _tilesViewPort;
  Ref<PanelManager> _smallTileContainer;  ///< Where small tiles go.
  Ref<PanelManager> _largeTileContainer;  ///< Where large tiles go.

  Shared<Store> _store;
  Shared<StateMachine> _viewStateMachine;
  Shared<StateMachine> _iapStoreLogicStateMachine;
  bool _onExitButtonPressed = false;
  bool _subscribed = false;
  Ref<RoomProgressionMeter> _roomProgressionMeter;
  Shared<MetaGameObjectGroupManager> _metaGameObjectGroupManager;
};

}  // namespace quillmoor
