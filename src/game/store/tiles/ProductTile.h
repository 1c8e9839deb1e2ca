#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class Product;
class IAPRoyalBannerUI;

enum class TileType { SmallTile, LargeTile };

/// A product in the store: what it grants, its price and a button to buy it. Tiles are pooled, so
/// one shows product after product; a picture that arrives late for an earlier product is dropped.
class ProductTile : public Component {
  ENGINE_TYPE(ProductTile, Component)

 public:
  virtual TileType tileType() const = 0;
  /// Ready to be pressed once the product's picture is in.
  virtual Task<> Initialize(Shared<Product> product,
                            Action<Ref<ProductTile>> actionToCallWhenPressed);
  /// Back in the pool.
  virtual void Release() {}

  Task<> PlayDisplayAnimation(int index);
  void PlayHideAnimation();
  void Display();
  void OnProductTileWasPressed();
  const Shared<Product>& GetProduct() const { return _product; }
  bool IsInitialized() const { return _initialized; }

  float punchFloat = 0.1f;
  float punchDuration = 0.5f;
  int punchVibrato = 5;
  float punchElasticity = 1.f;
  float fadeEndValue = 1.f;
  float fadeDuration = 0.25f;

 protected:
  tween::Tween FadeTo(float alpha);

  /// Counts the products that the tile has been given, so that late loads know they are stale.
  int _showing = 0;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _coinAmountGrantedText;
  Ref<Text> _currencyAmountToPurchase;
  Ref<Button> _purchaseButton;
  Ref<Image> _centerImage;
  Action<Ref<ProductTile>> _actionToCallWhenPressed;
  Shared<Product> _product;
  bool _initialized = false;
  tween::Tween _alphaTween;
};

class SmallProductTile : public ProductTile {
  ENGINE_TYPE(SmallProductTile, ProductTile)

 public:
  TileType tileType() const override { return TileType::SmallTile; }
};

/// One line of a bundle's contents on a large tile.
class LargeProductTileInnerContent : public Component {
  ENGINE_TYPE(LargeProductTileInnerContent, Component)

 public:
  void Initialize(const std::string& text);

 private:
  Ref<Text> _text;
};

/// A bundle: its contents in two rows, a background and a banner with its title.
class LargeProductTile : public ProductTile {
  ENGINE_TYPE(LargeProductTile, ProductTile)

 public:
  TileType tileType() const override { return TileType::LargeTile; }
  Task<> Initialize(Shared<Product> product,
                    Action<Ref<ProductTile>> actionToCallWhenPressed) override;
  void Release() override;

 private:
  Task<> LoadBanner(Shared<Product> product, std::string title, int showing);
  Task<> LoadBackground(Shared<Product> product, int showing);

  Ref<Transform> _topContentsRow;
  Ref<Transform> _bottomContentsRow;
  Ref<LargeProductTileInnerContent> _innerContent;
  Ref<Image> _backgroundImageComponent;
  Ref<Text> _titleText;
  Ref<Transform> _bannerParent;
  int _numberOfInnerTilesPerContentRow = 2;
  Ref<IAPRoyalBannerUI> _banner;
  AssetReferenceGameObjectQuillmoor _bannerReference;
  std::vector<Ref<LargeProductTileInnerContent>> _innerContents;
};

/// The ribbon over a large tile.
class IAPRoyalBannerUI : public Component {
  ENGINE_TYPE(IAPRoyalBannerUI, Component)

 public:
  void Init(const Shared<Sprite>& sprite, const std::string& title);

 private:
  Ref<Image> _image;
  Ref<Text> _text;
};

}  // namespace quillmoor
