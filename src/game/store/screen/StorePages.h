#pragma once

#include "game/startup/states/StateMachine.h"

namespace quillmoor {

class NivoraStorePopup;
class Product;
class ProductTile;
class Store;

/// A page of the store screen: a state of its view machine.
class IAPStorePage : public State {
 public:
  IAPStorePage(Ref<NivoraStorePopup> nivoraStorePopup, Shared<Store> store)
      : _nivoraStorePopup(nivoraStorePopup), _store(std::move(store)) {}

  virtual void OnNextPageButtonPressed() {}
  virtual Task<> OnFadeInStore(bool refreshLayout);
  virtual void OnFadeOutStore() {}
  virtual int GetNumberOfSmallProductTilesPerRow() const = 0;

 protected:
  /// The products a page may show, in the store's order: the offline list when the player is not
  /// signed in to the platform's store.
  std::vector<Shared<Product>> GetCandidateProducts() const;

  Ref<NivoraStorePopup> _nivoraStorePopup;
  Shared<Store> _store;
};

/// The first page: a few products, chosen for the player's segment or by their page setting.
class SingleStorePage : public IAPStorePage {
 public:
  using IAPStorePage::IAPStorePage;

  void Enter() override;
  void Exit() override;
  void OnNextPageButtonPressed() override;
  Task<> OnFadeInStore(bool refreshLayout) override;
  void OnFadeOutStore() override;
  int GetNumberOfSmallProductTilesPerRow() const override { return 2; }

 private:
  Task<> SetupLayout();
  void OnProductTilesHaveLoaded(std::vector<Ref<ProductTile>> tiles);
  Task<> GoToScrollablePageView();

  std::string _nameOfLayoutConfigurationDisplayed;
  std::string _previousNameOfLayoutConfigurationDisplayed;
  std::vector<Ref<ProductTile>> _productTiles;
};

/// Every product, scrolling sideways.
class ScrollableStorePage : public IAPStorePage {
 public:
  using IAPStorePage::IAPStorePage;

  void Enter() override;
  int GetNumberOfSmallProductTilesPerRow() const override { return 3; }

 private:
  Task<> Introduce(std::vector<Ref<ProductTile>> tiles);
};

}  // namespace quillmoor
