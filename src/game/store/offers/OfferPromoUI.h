/*
 * Declares how an offer is presented: configuration assets hold texts, pictures and prefab
 * references, and scene components show them. OfferPromoUIConfig gathers the pieces, among them an
 * AttributeUIConfig that turns two prices into sale texts, either fixed or built around a
 * calculated number. OfferInGameBadge and StarterBundlePromoUI each hold an Offer, the first as a
 * small badge and the second as the full panel. The panel reports presses through events, so it
 * needs no knowledge of its listeners, and GoldenWeekBundleOverride keeps a reference to such a
 * panel beside its own particles.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "game/startup/assets/AssetReferences.h"
#include "game/ui/windows/manager/WindowManagerDatabase.h"

namespace quillmoor {

// Forward declarations are enough while these types appear only inside Shared, Ref and Event. A
// source that calls into an Offer or the OffersService must include that type's own header.
class ChestPanelStarterBundleUI;
class NoAdsBanner;
class Offer;
class OffersService;
class SKUConfig;
class Window;

/// Turns an offer's sale and original prices into the texts of its badge and banner.
class AttributeUIConfig : public Asset {
  ENGINE_TYPE(AttributeUIConfig, Asset)

 public:
  virtual std::string GetLargeBottomText(float originalPrice, float currentPrice) const = 0;
  virtual std::string GetValueText(float originalPrice, float currentPrice,
                                   const Shared<LocalizationService>& localization) const = 0;
  virtual std::string GetBannerValueText(float originalPrice, float currentPrice,
                                         const Shared<LocalizationService>& localization) const = 0;
  virtual std::string GetBannerSubtext(float originalPrice, float currentPrice,
                                       const Shared<LocalizationService>& localization) const = 0;
};

/// Fixed texts, whatever the prices.
class UniqueAttributeUIConfig : public AttributeUIConfig {
  ENGINE_TYPE(UniqueAttributeUIConfig, AttributeUIConfig)

 public:
  std::string GetLargeBottomText(float, float) const override { return _largeBottomText; }
  std::string GetValueText(float, float, const Shared<LocalizationService>&) const override;
  std::string GetBannerValueText(float, float, const Shared<LocalizationService>&) const override;
  std::string GetBannerSubtext(float, float, const Shared<LocalizationService>&) const override;

  std::string _largeBottomText;
  std::string _valueTextLocalizationKey;
  std::string _bannerValueText;
  // Arguments exist only for the banner value and its subtext; the bottom text and the value text
  // have none.
  std::vector<std::string> _bannerValuetextArguments;
  std::string _bannerSubtext;
  std::vector<std::string> _bannerSubtextArguments;
};

/// Texts around one number worked out from the prices, as "{0}".
class DynamicAttributeUIConfig : public AttributeUIConfig {
  ENGINE_TYPE(DynamicAttributeUIConfig, AttributeUIConfig)

 public:
  std::string GetLargeBottomText(float originalPrice, float currentPrice) const override;
  std::string GetValueText(float originalPrice, float currentPrice,
                           const Shared<LocalizationService>& localization) const override;
  std::string GetBannerValueText(float originalPrice, float currentPrice,
                                 const Shared<LocalizationService>& localization) const override;
  std::string GetBannerSubtext(float originalPrice, float currentPrice,
                               const Shared<LocalizationService>& localization) const override;

  std::string _largeBottomText;
  std::string _valueText;
  std::string _bannerValueText;
  std::string _bannerSubtext;

 protected:
  // The one step that the two subclasses below supply: a whole number from the two prices. Going
  // from 9.99 to 4.99 saves 50.05 percent, and the int return type has room only for the 50.
  virtual int CalculateMultiplier(float originalPrice, float currentPrice) const = 0;

 private:
  std::string Text(const std::string& key, float originalPrice, float currentPrice,
                   const Shared<LocalizationService>& localization) const;
};

/// The percentage saved: 9.99 down to 4.99 is 50.
class DynamicPercentAttributeUIConfig : public DynamicAttributeUIConfig {
  ENGINE_TYPE(DynamicPercentAttributeUIConfig, DynamicAttributeUIConfig)

 public:
  int CalculateMultiplier(float originalPrice, float currentPrice) const override;
};

/// How many times the sale price fits into the original one.
class DynamicXTimesAttributeUIConfig : public DynamicAttributeUIConfig {
  ENGINE_TYPE(DynamicXTimesAttributeUIConfig, DynamicAttributeUIConfig)

 public:
  // The original price comes first: 10 against 2 is 5, while the same prices swapped give less
  // than one.
  int CalculateMultiplier(float originalPrice, float currentPrice) const override;
};

/// How an offer looks: its panel and badge, their texts, and the price it is compared with.
class OfferPromoUIConfig : public Asset {
  ENGINE_TYPE(OfferPromoUIConfig, Asset)

 public:
  std::string offerTitleLocalizationKey;
  std::string subHeaderLocalizationKey;
  std::vector<std::string> subHeaderArguments;
  Shared<SKUConfig> originalPriceOfProductNowOnSale;
  // Typed as the base class, so despite the field's name it can hold a fixed, a percentage or a
  // times configuration. Callers go through the virtual getters and need not know which.
  Shared<AttributeUIConfig> uniqueAttributeUIConfig;
  AssetReferenceGameObjectQuillmoor gameObjectReferenceToOfferPromoUIPrefab;
  AssetReferenceGameObjectQuillmoor gameObjectReferenceToOfferPromoUIBadgePrefab;
  AssetReferenceQuillmoorSprite characteSprite;
  AssetReferenceQuillmoorSprite chestSprite;
};

/// An offer's side badge on the village screen: the deal, its time left, and a press that opens
/// the offer.
class OfferInGameBadge : public Component {
  ENGINE_TYPE(OfferInGameBadge, Component)

 public:
  void Init(Shared<Offer> offer);
  void UpdateDescriptionText(Shared<Offer> offer);
  void OnOfferWasExpired(Shared<Offer> offer);
  void OnOfferWasPurchased(Shared<Offer> offer);
  void OnOfferInGamePressed();
  void Show();
  void Hide();
  bool isHidden() const { return _isHidden; }
  float GetWidthOfOfferInGameBadge() const;
  float GetXPositionOfOfferInGameBadge() const;
  // Returns a reference to the badge's own handle. Copy it if the offer must outlive the badge or
  // a change of _offer.
  const Shared<Offer>& offer() const { return _offer; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowSaleTag();
  void Forget(const Shared<Offer>& offer);

  Ref<Text> _headerText;
  Ref<Text> _bottomHeaderText;
  Ref<Text> _descriptionText;
  Ref<Button> _informationButton;
  std::vector<Ref<SceneObject>> _internalComponents;
  Ref<SceneObject> _saleBannerGameObject;
  bool _internalComponentsEnabledStatus = true;
  Shared<OffersService> _offersService;
  Ref<RectTransform> _rectTransform;
  Shared<Offer> _offer;
  // Starts false while _internalComponentsEnabledStatus starts true, so both begin in the shown
  // state; isHidden() reads only this one.
  bool _isHidden = false;
};

/// An offer's promotion panel: what it holds, its price, and its close and buy buttons.
class StarterBundlePromoUI : public Component {
  ENGINE_TYPE(StarterBundlePromoUI, Component)

 public:
  // Lookups use the string, not the constant's name, so "IsSale" has to match the animator's
  // parameter exactly.
  static constexpr char DELAY_ANIMATION_BOOL_KEY[] = "IsSale";

  Event<> OnClosePressed;
  // Carries the offer, so a listener knows which one to buy without asking the panel; the close
  // and hide events carry nothing.
  Event<Shared<Offer>> OnPurchasePressed;
  Event<> OnWindowHide;

  // Returns a task, so the panel may still be unfinished when the call returns; await it before
  // relying on its contents.
  Task<> Init(Shared<Offer> offer);
  void UpdateDescriptionText(Shared<Offer> offer);
  void OnPurchaseButtonPressed();
  void OnCloseButtonPressed();
  void TurnOnParticleSystems();
  void TurnOffParticleSystems();
  void PreHide();
  void OnForeground();
  void WindowAnimationEnded(GUIAnimationContext context);
  void CleanUp();

  // Hands out a share of its own, so the caller's offer stays alive after the panel lets go of it.
  Shared<Offer> offer() const { return _offer; }
  std::string ZuraBaseId() const;
  std::string GetAnalyticsPriceString() const;
  /// Its close button's animator, whose state "NormalClosePopUp" is the one that takes a press.
  Ref<Animator> closeButtonAnimator() const { return _closeButtonAnimator; }

 private:
  void SendInteraction(const std::string& interaction) const;
  Task<> LayOutRewards();
  // A coroutine does not copy what a reference parameter refers to, so the asset reference passed
  // in must outlive the task. _customCharacterSprite and _customChestSprite have the type this
  // yields.
  Task<Shared<Sprite>> LoadPicture(const AssetReferenceQuillmoorSprite& reference,
                                   Ref<Image> image);

  Ref<Text> _headerTextComponent;
  Ref<Text> _subHeaderMarketingPitchTextComponent;
  Ref<Text> _priceButtonTextComponent;
  Ref<Text> _slashedOutPriceTextComponent;
  Ref<Text> _timeLeftForOfferTextComponent;
  Ref<SceneObject> _salesBannerGameObject;
  Ref<Text> _bannerFirstLine;
  Ref<Text> _bannerSecondLine;
  Ref<Image> _characterImage;
  Ref<Image> _chestImage;
  Ref<ChestPanelStarterBundleUI> _chestPanelStarterBundleUi;
  AssetReferenceGameObjectQuillmoor _nonStoreOfferScreenRewardElement;
  int _minimumElementsInRow = 3;
  Ref<RectTransform> _topContent;
  Ref<RectTransform> _bottomContent;
  Ref<RectTransform> _innerContent;
  std::vector<Ref<ParticleSystem>> _particleSystems;
  Ref<SceneObject> _leftSideOfInnerContent;
  bool _reconfigureForSalesWithoutCoins = true;
  Ref<SceneObject> _slashedOutPriceTextGameObject;
  Ref<NoAdsBanner> _noAdsBanner;
  Ref<Animator> _windowAnimationEndedAnimator;
  Ref<Animator> _closeButtonAnimator;
  bool _showCoinReward = false;

  Shared<OfferPromoUIConfig> _offerPromoUiConfig;
  Shared<Offer> _offer;
  std::vector<Ref<SceneObject>> _addressableInstances;
  int _numOfPrizesPerLevel = 3;
  Shared<Sprite> _customCharacterSprite;
  Shared<Sprite> _customChestSprite;
};

/// Lets the festive particles of a promotion play out over the screen after its popup hides.
class GoldenWeekBundleOverride : public Component {
  ENGINE_TYPE(GoldenWeekBundleOverride, Component)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnWindowHide();

  Ref<StarterBundlePromoUI> _starterBundlePromoUi;
  Ref<ParticleSystem> _goldenWeekParticleSystem;
  // A factor below 1 shortens what it multiplies: at 0.25, 2 seconds become half a second.
  float _reminingParticleLiftimeMultiplier = 0.25f;
};

}  // namespace quillmoor
