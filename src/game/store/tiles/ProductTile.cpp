/*
 * Fills store tiles with a product's texts, pictures and press action, and animates them in and
 * out. Tiles are reused for other products, so each Initialize raises the _showing counter, and a
 * slow load compares its own copy with the counter before touching the tile. Large tiles add rows
 * of prizes, a title, a banner and a background on top of the base work. Release removes those
 * extras and makes loads still under way out of date.
 */
#include "game/store/tiles/ProductTile.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/records/CurrencyRewards.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/startup/boot/Service.h"
#include "game/store/catalogue/Product.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(ProductTile) {
  ENGINE_FIELDS(punchFloat, punchDuration, punchVibrato, punchElasticity, fadeEndValue,
                fadeDuration, _canvasGroup, _coinAmountGrantedText, _currencyAmountToPurchase,
                _purchaseButton, _centerImage);
  ENGINE_METHODS(OnProductTileWasPressed);
}
ENGINE_DESCRIBE(SmallProductTile) {}
ENGINE_DESCRIBE(LargeProductTileInnerContent) { ENGINE_FIELDS(_text); }
ENGINE_DESCRIBE(LargeProductTile) {
  ENGINE_FIELDS(_topContentsRow, _bottomContentsRow, _innerContent, _backgroundImageComponent,
                _titleText, _bannerParent);
}
ENGINE_DESCRIBE(IAPRoyalBannerUI) { ENGINE_FIELDS(_image, _text); }

Task<> ProductTile::Initialize(Shared<Product> product,
                               Action<Ref<ProductTile>> actionToCallWhenPressed) {
  // This number identifies the current use of the tile. If product A starts loading with 1 and the
  // tile is then given product B, the counter becomes 2, and A's picture is dropped on arrival
  // because 1 no longer matches.
  const int showing = ++_showing;
  if (_coinAmountGrantedText) {
    const auto coins = product->GetCoinRewardDataIncludedInBundle();
    // Without a coin reward the text is emptied, so a reused tile does not keep the amount of its
    // previous product.
    _coinAmountGrantedText->SetText(coins ? coins->GetAdvancedTextQuantityString() : std::string());
  }
  if (_currencyAmountToPurchase)
    _currencyAmountToPurchase->SetText(product->GetPriceOfProductInRegion());
  _actionToCallWhenPressed = std::move(actionToCallWhenPressed);
  if (_purchaseButton) {
    // Old listeners are removed before the new one is added. Otherwise a reused tile would gather
    // listeners and one press would call the action several times.
    _purchaseButton->onClick.ClearBound();
    _purchaseButton->onClick.Clear();
    _purchaseButton->onClick.Add(this, &ProductTile::OnProductTileWasPressed);
  }
  _product = product;
  const auto& config = product->GetProductConfig();
  if (config && config->imageToDisplayWithinProductTile) {
    const Ref<ProductTile> self = this;
    const auto sprite = co_await product->GetProductTileSpriteForStore();
    // A tile given another product meanwhile keeps its own picture.
    if (!self || showing != _showing) co_return;
    if (_centerImage) _centerImage->sprite = sprite;
  }
  // Reached once the picture has arrived, or at once when none is configured.
  // OnProductTileWasPressed ignores presses while this is not set.
  _initialized = true;
}

void ProductTile::OnProductTileWasPressed() {
  if (_initialized && _actionToCallWhenPressed) _actionToCallWhenPressed(this);
}

Task<> ProductTile::PlayDisplayAnimation(int index) {
  const Ref<ProductTile> self = this;
  // Dividing by 10.0 keeps the fraction, so tile 0 starts at once and tile 3 after 0.3 seconds.
  // Integer division would start the first ten together.
  co_await Seconds(index / 10.0);
  if (!self) co_return;
  if (_canvasGroup) FadeTo(fadeEndValue);
  tween::PunchScale(sceneObject, Vec3(punchFloat, punchFloat, 0), punchDuration, punchVibrato,
                    punchElasticity);
}

void ProductTile::PlayHideAnimation() {
  // The tween is kept so that Display can stop this fade.
  if (_canvasGroup) _alphaTween = FadeTo(0);
}

// Callers must test _canvasGroup first, because its current alpha is read here as the starting
// value. The setter tests the group again, as it may be gone before the tween ends.
tween::Tween ProductTile::FadeTo(float alpha) {
  const Ref<CanvasGroup> group = _canvasGroup;
  return tween::Float(this, group->alpha, alpha, fadeDuration, [group](float value) {
    if (group) group->alpha = value;
  });
}

// The stored hide fade is killed before the alpha is set. Left running, it would pull the tile
// back towards transparent.
void ProductTile::Display() {
  if (_alphaTween) _alphaTween.Kill(false);
  _alphaTween = tween::Tween();
  if (_canvasGroup) _canvasGroup->alpha = 1;
}

void LargeProductTileInnerContent::Initialize(const std::string& text) {
  if (_text) _text->SetText(text);
}

Task<> LargeProductTile::Initialize(Shared<Product> product,
                                    Action<Ref<ProductTile>> actionToCallWhenPressed) {
  // Started but not yet awaited, so the rest of the tile is filled while the picture loads. The
  // base raises _showing, so the copy below must be taken after this call.
  const Task<> base = ProductTile::Initialize(product, std::move(actionToCallWhenPressed));
  const int showing = _showing;
  if (const auto bundle = product->GetRewardData().As<MultiPrizeRewardData>()) {
    int count = 0;
    for (const auto& prize : bundle->prizeRewardDatas) {
      // Coins are skipped because the base class already shows them in their own text. They do not
      // use up a place in a row either.
      if (!prize || prize.Is<CoinRewardData>()) continue;
      ++count;
      // With 3 per row, prizes 1 to 3 go to the top row and everything from the fourth on goes to
      // the bottom one, which has no limit here.
      const auto row =
          count <= _numberOfInnerTilesPerContentRow ? _topContentsRow : _bottomContentsRow;
      if (!_innerContent || !row) continue;
      const auto content = Instantiate(_innerContent, row, false);
      content->sceneObject->SetActive(true);
      content->Initialize(prize->GetAdvancedTextQuantityString());
      _innerContents.push_back(content);
    }
  }
  const std::string title = Service::IsSet<LocalizationService>()
                                ? Localized(product->GetProductHeaderLocalizationKey())
                                : std::string();
  if (_titleText) _titleText->SetText(title);
  // The banner and background load on their own and are not awaited, so this task can finish
  // before they appear. Each checks the showing number it is given.
  if (product->GetBannerForProductTile()) LoadBanner(product, title, showing);
  if (product->GetTileBackgroundImage()) LoadBackground(product, showing);
  co_await base;
}

Task<> LargeProductTile::LoadBanner(Shared<Product> product, std::string title, int showing) {
  const Ref<LargeProductTile> self = this;
  const Ref<SceneObject> banner = co_await product->GetBannerForProductTileDisplay(_bannerParent);
  if (!banner) co_return;
  // A banner for a product that the tile no longer shows goes straight back.
  if (!self || showing != _showing) {
    Destroy(banner);
    co_return;
  }
  _bannerReference = product->GetBannerForProductTile();
  _banner = banner->GetComponent<IAPRoyalBannerUI>();
  Shared<Sprite> sprite;
  if (product->GetBannerImage()) sprite = co_await product->GetBannerImageForProductTileDisplay();
  // Checked again after the second wait, since Release may have destroyed the banner while its
  // image was loading.
  if (!self || showing != _showing || !_banner) co_return;
  _banner->Init(sprite, title);
}

Task<> LargeProductTile::LoadBackground(Shared<Product> product, int showing) {
  const Ref<LargeProductTile> self = this;
  const auto sprite = co_await product->GetProductTileBackgroundImage();
  if (!self || showing != _showing) co_return;
  // If no sprite comes back, the background image stays as it was.
  if (_backgroundImageComponent && sprite) _backgroundImageComponent->sprite = sprite;
}

// Raising the counter comes first and makes pending loads stale: a banner requested under 4 finds
// 5 on arrival and is destroyed by LoadBanner. The prize entries must go too, because Initialize
// only appends to them and the next product would otherwise show the old ones as well.
void LargeProductTile::Release() {
  ++_showing;
  if (_banner) Destroy(_banner->sceneObject);
  _banner = nullptr;
  for (const auto& content : _innerContents)
    if (content) Destroy(content->sceneObject);
  _innerContents.clear();
}

// A null sprite keeps the banner's present picture, while the title is replaced either way.
void IAPRoyalBannerUI::Init(const Shared<Sprite>& sprite, const std::string& title) {
  if (_image && sprite) _image->sprite = sprite;
  if (_text) _text->SetText(title);
}

}  // namespace quillmoor
