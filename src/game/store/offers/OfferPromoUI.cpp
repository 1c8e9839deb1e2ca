/*
 * Presents a store offer outside the shop as a side badge and as a promotion window, with texts
 * that come from fixed keys or are worked out from the two prices. A press on the badge navigates
 * to the window with the offer as its argument, and the window's Init fills in texts, prizes and
 * pictures in that order. Both views listen to the offer for new description text, so those
 * subscriptions have to be dropped when a view goes. When the window hides, a separate component
 * detaches its festive particles so that they can play out.
 */
#include "game/store/offers/OfferPromoUI.h"

#include <cfenv>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "game/economy/rewards/records/CurrencyRewards.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/store/catalogue/Product.h"
#include "game/store/offers/OffersService.h"
#include "game/store/tiles/StorePanels.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/widgets/RewardElementInStarterBundleUI.h"

namespace quillmoor {

ENGINE_DESCRIBE(AttributeUIConfig) {}
ENGINE_DESCRIBE(UniqueAttributeUIConfig) {
  ENGINE_FIELDS(_largeBottomText, _valueTextLocalizationKey, _bannerValueText,
                _bannerValuetextArguments, _bannerSubtext, _bannerSubtextArguments);
}
ENGINE_DESCRIBE(DynamicAttributeUIConfig) {
  ENGINE_FIELDS(_largeBottomText, _valueText, _bannerValueText, _bannerSubtext);
}
// The percent and times kinds add no fields, because they differ only in how CalculateMultiplier
// turns two prices into a number.
ENGINE_DESCRIBE(DynamicPercentAttributeUIConfig) {}
ENGINE_DESCRIBE(DynamicXTimesAttributeUIConfig) {}
ENGINE_DESCRIBE(OfferPromoUIConfig) {
  ENGINE_FIELDS(offerTitleLocalizationKey, subHeaderLocalizationKey, subHeaderArguments,
                originalPriceOfProductNowOnSale, uniqueAttributeUIConfig,
                gameObjectReferenceToOfferPromoUIPrefab,
                gameObjectReferenceToOfferPromoUIBadgePrefab, characteSprite, chestSprite);
}
ENGINE_DESCRIBE(OfferInGameBadge) {
  ENGINE_FIELDS(_headerText, _bottomHeaderText, _descriptionText, _informationButton,
                _internalComponents, _saleBannerGameObject);
  ENGINE_METHODS(OnOfferInGamePressed);
}
ENGINE_DESCRIBE(GoldenWeekBundleOverride) {
  ENGINE_FIELDS(_starterBundlePromoUi, _goldenWeekParticleSystem,
                _reminingParticleLiftimeMultiplier);
}
ENGINE_DESCRIBE(StarterBundlePromoUI) {
  ENGINE_FIELDS(_headerTextComponent, _subHeaderMarketingPitchTextComponent,
                _priceButtonTextComponent, _slashedOutPriceTextComponent,
                _timeLeftForOfferTextComponent, _salesBannerGameObject, _bannerFirstLine,
                _bannerSecondLine, _characterImage, _chestImage, _chestPanelStarterBundleUi,
                _nonStoreOfferScreenRewardElement, _minimumElementsInRow, _topContent,
                _bottomContent, _innerContent, _particleSystems, _leftSideOfInnerContent,
                _reconfigureForSalesWithoutCoins, _slashedOutPriceTextGameObject, _noAdsBanner,
                _windowAnimationEndedAnimator, _closeButtonAnimator, _showCoinReward);
  ENGINE_METHODS(OnPurchaseButtonPressed, OnCloseButtonPressed);
}

namespace {

/// Halves to even, as the rounding of single-precision values in the store.
int RoundHalfToEven(float value) {
  // nearbyintf follows the current rounding mode, which is shared by the whole thread, so the mode
  // is set for this one call and then put back. Ties go to the even neighbour: 12.5 gives 12 and
  // 13.5 gives 14.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const float rounded = std::nearbyintf(value);
  std::fesetround(mode);
  return int(rounded);
}

/// Each "{0}" becomes the number.
std::string WithNumber(std::string text, int number) {
  const std::string digits = std::to_string(number);
  // The search resumes behind the inserted digits, so replaced text is not scanned again. "{0}x"
  // with 3 becomes "3x".
  for (size_t at = text.find("{0}"); at != std::string::npos;
       at = text.find("{0}", at + digits.size()))
    text.replace(at, 3, digits);
  return text;
}

// The arguments are localization keys themselves, so each is translated first and then passed in
// order to the main text. Without the service the raw key comes back.
std::string LocalizeWith(const Shared<LocalizationService>& localization, const std::string& key,
                         const std::vector<std::string>& argumentKeys) {
  if (!localization) return key;
  LocArgs args;
  for (const auto& argument : argumentKeys) args.push_back(localization->Localize(argument));
  return localization->Localize(key, args);
}

// Labels are optional in a layout, and a missing one is simply skipped.
void SetText(const Ref<Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

// --- Attribute texts ---

std::string UniqueAttributeUIConfig::GetValueText(float, float,
                                                  const Shared<LocalizationService>& l) const {
  // The prices are ignored here and in the two banner texts below, since the wording is fixed by
  // the config.
  return LocalizeWith(l, _valueTextLocalizationKey, {});
}
std::string UniqueAttributeUIConfig::GetBannerValueText(
    float, float, const Shared<LocalizationService>& l) const {
  return LocalizeWith(l, _bannerValueText, _bannerValuetextArguments);
}
std::string UniqueAttributeUIConfig::GetBannerSubtext(float, float,
                                                      const Shared<LocalizationService>& l) const {
  return LocalizeWith(l, _bannerSubtext, _bannerSubtextArguments);
}

// The number goes to the localization as an argument and then again through WithNumber, which
// fills any "{0}" that is still in the text. Without the service the key itself serves as the
// template.
std::string DynamicAttributeUIConfig::Text(const std::string& key, float originalPrice,
                                           float currentPrice,
                                           const Shared<LocalizationService>& localization) const {
  const int m = CalculateMultiplier(originalPrice, currentPrice);
  return WithNumber(localization ? localization->Localize(key, m) : key, m);
}
// Uses the field as literal text, not as a localization key, which is why no service is passed in.
std::string DynamicAttributeUIConfig::GetLargeBottomText(float originalPrice,
                                                         float currentPrice) const {
  return WithNumber(_largeBottomText, CalculateMultiplier(originalPrice, currentPrice));
}
std::string DynamicAttributeUIConfig::GetValueText(float o, float c,
                                                   const Shared<LocalizationService>& l) const {
  return Text(_valueText, o, c, l);
}
std::string DynamicAttributeUIConfig::GetBannerValueText(
    float o, float c, const Shared<LocalizationService>& l) const {
  return Text(_bannerValueText, o, c, l);
}
std::string DynamicAttributeUIConfig::GetBannerSubtext(float o, float c,
                                                       const Shared<LocalizationService>& l) const {
  return Text(_bannerSubtext, o, c, l);
}

// The saving as a whole percentage of the original price. From 8 down to 7 is 12.5, which rounds
// to 12; from 10 up to 12 gives -20. An original price of 0 yields 0, which avoids the division.
int DynamicPercentAttributeUIConfig::CalculateMultiplier(float originalPrice,
                                                         float currentPrice) const {
  if (originalPrice == 0) return 0;
  const float saved = (originalPrice - currentPrice) * 100.0f / originalPrice;
  return RoundHalfToEven(saved);
}

// How many times the current price fits into the original, rounded down so that the claim is not
// overstated: 10 against 4 is 2.5 and gives 2. With a current price of 0 there is no ratio, and
// the rounded original price is returned instead.
int DynamicXTimesAttributeUIConfig::CalculateMultiplier(float originalPrice,
                                                        float currentPrice) const {
  if (currentPrice == 0) return RoundHalfToEven(originalPrice);
  const float times = originalPrice / currentPrice;
  return int(std::floor(times));
}

// --- Side badge ---

void OfferInGameBadge::Awake() { _rectTransform = sceneObject->GetComponent<RectTransform>(); }

void OfferInGameBadge::Start() {
  _offersService = Service::Get<OffersService>();
  if (_offersService)
    _offersService->OnPurchaseOfferSuccessful.Add(this, &OfferInGameBadge::OnOfferWasPurchased);
}

void OfferInGameBadge::OnDestroy() {
  // The service may have been unavailable when Start asked for it, so it is looked up once more.
  if (!_offersService) _offersService = Service::Get<OffersService>();
  if (!_offersService) return;
  _offersService->OnPurchaseOfferSuccessful.RemoveAll(this);
  for (const auto& offer : _offersService->GetValidOffers()) Forget(offer);
  // The badge's own offer may have dropped out of the valid ones by now, so it is handled
  // separately.
  if (_offer) Forget(_offer);
}

// Undoes both subscriptions made in Init. Purchase, expiry and destruction all go through here.
void OfferInGameBadge::Forget(const Shared<Offer>& offer) {
  RemoveAll(this, offer->OnOfferUpdated, offer->OnOfferExpired);
}

void OfferInGameBadge::ShowSaleTag() {
  if (_saleBannerGameObject && _offer && _offer->GetOfferConfig())
    _saleBannerGameObject->SetActive(_offer->GetOfferConfig()->shouldDisplayOfferTag);
}

// The layout decides the texts: without a bottom header label the header shows the badge header,
// with one the two labels show the banner value and its subtext. A null offer leaves the labels
// untouched, and later presses do nothing.
void OfferInGameBadge::Init(Shared<Offer> offer) {
  _offer = std::move(offer);
  if (!_offer) return;
  if (!_bottomHeaderText) {
    SetText(_headerText, _offer->GetInGameBadgeHeader());
  } else {
    SetText(_headerText, _offer->GetBannerValueText());
    SetText(_bottomHeaderText, _offer->GetBannerSubText());
  }
  _offer->OnOfferUpdated.Add(this, &OfferInGameBadge::UpdateDescriptionText);
  _offer->OnOfferExpired.Add(this, &OfferInGameBadge::OnOfferWasExpired);
  ShowSaleTag();
  // Set right away, so that the label does not wait for the first OnOfferUpdated.
  SetText(_descriptionText, _offer->GetInGameBadgeDescription());
}

void OfferInGameBadge::UpdateDescriptionText(Shared<Offer> offer) {
  if (offer) SetText(_descriptionText, offer->GetInGameBadgeDescription());
}

// Presses are dropped, not queued, while the window manager is missing or not ready.
void OfferInGameBadge::OnOfferInGamePressed() {
  const auto windows = WindowManager::Instance();
  if (!windows || !_offer || !windows->isReady()) return;
  windows->NavigateTo("NonStorePopup", WindowViewConfiguration::With({{"Offer", _offer}}),
                      NavigationActionPriority::ExecuteWhenReady);
}

// The service announces purchases of any offer, so those that are not this badge's are filtered
// out by identity.
void OfferInGameBadge::OnOfferWasPurchased(Shared<Offer> offer) {
  if (!offer || offer != _offer) return;
  Forget(offer);
  // Every purchase takes the badge away; the offer makes a new one at the next display.
  offer->ClearInGameBadge();
}

void OfferInGameBadge::OnOfferWasExpired(Shared<Offer> offer) {
  if (offer) Forget(offer);
  if (_offer) _offer->ClearInGameBadge();
}

void OfferInGameBadge::Show() {
  for (const auto& part : _internalComponents)
    if (part) part->SetActive(true);
  if (_informationButton) _informationButton->SetInteractable(true);
  // Runs after the parts are switched on, so that the config has the last word on the sale banner
  // even if it is one of those parts.
  ShowSaleTag();
  _isHidden = false;
}

// The subscriptions stay in place, so a hidden badge still takes new description text and still
// goes away on expiry.
void OfferInGameBadge::Hide() {
  for (const auto& part : _internalComponents)
    if (part) part->SetActive(false);
  if (_informationButton) _informationButton->SetInteractable(false);
  _isHidden = true;
}

// Reads 0 until Awake has found the RectTransform, as does the position below.
float OfferInGameBadge::GetWidthOfOfferInGameBadge() const {
  return _rectTransform ? _rectTransform->Size().x : 0;
}
float OfferInGameBadge::GetXPositionOfOfferInGameBadge() const {
  return _rectTransform ? _rectTransform->AnchoredPosition().x : 0;
}

// --- Promotion view ---

Task<> StarterBundlePromoUI::Init(Shared<Offer> offer) {
  // Tells after a wait whether the view was destroyed in the meantime, in which case the remaining
  // steps are left out.
  const Ref<StarterBundlePromoUI> self(this);
  // Comes before the check of the offer, so the close button gets its trigger even when the offer
  // is null.
  if (_closeButtonAnimator) _closeButtonAnimator->SetTrigger(DELAY_ANIMATION_BOOL_KEY);
  _offer = std::move(offer);
  if (!_offer) co_return;
  _offerPromoUiConfig = _offer->GetOfferPromoUIConfig();
  const auto localization = Service::Get<LocalizationService>();
  // A reference to the member, not a copy, so after a wait it may be read only once self has been
  // checked.
  const auto& config = _offerPromoUiConfig;
  if (config) {
    SetText(_headerTextComponent,
            localization ? localization->Localize(config->offerTitleLocalizationKey) : "");
    // The service is checked here because LocalizeWith would otherwise return the raw key, while
    // this window prefers an empty label.
    SetText(_subHeaderMarketingPitchTextComponent,
            localization ? LocalizeWith(localization, config->subHeaderLocalizationKey,
                                        config->subHeaderArguments)
                         : "");
  }
  const Shared<Product> product = _offer->GetProduct();
  SetText(_priceButtonTextComponent, product ? product->GetPriceOfProductInRegion() : "");

  const auto store = Service::Get<Store>();
  const bool tag = _offer->GetOfferConfig() && _offer->GetOfferConfig()->shouldDisplayOfferTag;
  // A crossed-out price needs the original product, the offer's tag flag and the store to
  // translate the price. If one is missing, the text is emptied and both its object and the
  // separate price object are hidden.
  if (config && config->originalPriceOfProductNowOnSale && tag && store) {
    SetText(_slashedOutPriceTextComponent,
            store->TranslateSkuConfigToRegionPrice(config->originalPriceOfProductNowOnSale));
  } else {
    SetText(_slashedOutPriceTextComponent, "");
    if (_slashedOutPriceTextComponent) _slashedOutPriceTextComponent->sceneObject->SetActive(false);
    if (_slashedOutPriceTextGameObject) _slashedOutPriceTextGameObject->SetActive(false);
  }

  // Without an attribute config there is nothing to build the banner from, so both lines are
  // emptied.
  const bool banner = config && config->uniqueAttributeUIConfig;
  SetText(_bannerFirstLine, banner ? _offer->GetBannerValueText() : "");
  SetText(_bannerSecondLine, banner ? _offer->GetBannerSubText() : "");

  co_await LayOutRewards();
  if (!self) co_return;

  // Reported only once the prizes are laid out, so a window destroyed during that wait sends no
  // "view" and does not subscribe.
  SendInteraction("view");
  _offer->OnOfferUpdated.Add(this, &StarterBundlePromoUI::UpdateDescriptionText);
  SetText(_timeLeftForOfferTextComponent, _offer->GetInGameBadgeDescription());

  if (config) {
    _customCharacterSprite = co_await LoadPicture(config->characteSprite, _characterImage);
    if (!self) co_return;
    _customChestSprite = co_await LoadPicture(config->chestSprite, _chestImage);
    if (!self) co_return;
  }
  if (_salesBannerGameObject) _salesBannerGameObject->SetActive(tag);
  if (_noAdsBanner) _noAdsBanner->Init();
}

// Hands the coins to the chest panel and spreads the prizes of a bundle over two rows. A product
// without a bundle has no entries, so no prize elements are made.
Task<> StarterBundlePromoUI::LayOutRewards() {
  const Ref<StarterBundlePromoUI> self(this);
  const Shared<Product> product = _offer->GetProduct();
  const auto bundle = product ? product->GetRewardData().As<MultiPrizeRewardData>() : nullptr;
  const std::vector<Shared<RewardData>> entries =
      bundle ? bundle->prizeRewardDatas : std::vector<Shared<RewardData>>();
  const int n = int(entries.size());
  // Ends as the first coin entry or null, because each failed cast writes null back before the
  // loop moves on.
  Shared<CoinRewardData> coins;
  for (const auto& entry : entries)
    if ((coins = entry.As<CoinRewardData>())) break;
  if (!bundle && product) coins = product->GetRewardData().As<CoinRewardData>();  // coins alone
  if (coins) {
    if (_chestPanelStarterBundleUi) _chestPanelStarterBundleUi->Init(coins);
  } else if (_reconfigureForSalesWithoutCoins) {
    // The chest's side goes, and the prizes take its room.
    if (_leftSideOfInnerContent) _leftSideOfInnerContent->SetActive(false);
    // Pinning the lower left corner to that of the parent, with no offset, stretches the content
    // over the side that was just hidden.
    if (_innerContent) {
      _innerContent->SetAnchorMin({0, 0});
      _innerContent->SetOffsetMin({0, 0});
    }
  }
  // A coin entry kept out of the rows still counts in n, so this makes up for it below. With a
  // minimum of 3 and 4 entries, one of them hidden coins, 3 + 1 >= 4 keeps the other three in a
  // single row.
  const int skip = coins && !_showCoinReward ? 1 : 0;
  // Four visible prizes are split two and two. With hidden coins only three are visible, and the
  // usual number per row stands.
  if (n == 4 && (!coins || _showCoinReward)) _numOfPrizesPerLevel = 2;
  // Index 0 is the bottom row, so the first prizes fill it before the top one.
  const Ref<RectTransform> rows[] = {_bottomContent, _topContent};
  for (int i = 0; i < n; ++i) {
    if (entries[i].Is<CoinRewardData>() && !_showCoinReward) continue;
    // The index also counts a hidden coin entry. With 5 entries, hidden coins first, a minimum of
    // 3 and 3 per row, entries 1 and 2 go to the bottom and 3 and 4 to the top. Rows beyond the
    // second are folded into the top one.
    const int row = _minimumElementsInRow + skip >= n ? 0 : i / _numOfPrizesPerLevel;
    const Ref<RectTransform> parent = rows[std::min(row, 1)];
    if (!parent || !_nonStoreOfferScreenRewardElement) continue;
    // Awaited one at a time, so elements are created in the order of the entries.
    const Ref<SceneObject> element =
        co_await _nonStoreOfferScreenRewardElement.InstantiateAsync(parent->transform);
    if (!self) co_return;
    if (!element) continue;
    if (const auto ui = element->GetComponent<RewardElementInStarterBundleUI>())
      ui->Init(entries[i]);
    // Collected so that the prizes' effects stop and restart together with the window.
    for (const auto& particles : element->GetComponentsInChildren<ParticleSystem>())
      _particleSystems.push_back(particles);
    _addressableInstances.push_back(element);
  }
  for (const auto& row : rows) {
    if (!row) continue;
    // A row without children is switched off. The layout is rebuilt at once, since the elements
    // have only just been added.
    row->sceneObject->SetActive(row->transform->ChildCount() > 0);
    Layout::RebuildNow(row);
  }
}

Task<Shared<Sprite>> StarterBundlePromoUI::LoadPicture(
    const AssetReferenceQuillmoorSprite& reference, Ref<Image> image) {
  // An unset reference leaves the image as the layout has it.
  if (!reference) co_return nullptr;
  const Shared<Sprite> sprite = co_await reference.LoadAssetAsync().AsTask();
  if (sprite && image) {
    image->sprite = sprite;
    image->sceneObject->SetActive(true);  // A picture that only some looks have waits hidden.
  }
  // Returned even when there is no image to show it, because CleanUp releases the asset only if a
  // sprite was kept.
  co_return sprite;
}

void StarterBundlePromoUI::UpdateDescriptionText(Shared<Offer> offer) {
  if (offer) SetText(_timeLeftForOfferTextComponent, offer->GetInGameBadgeDescription());
}

std::string StarterBundlePromoUI::ZuraBaseId() const {
  return _offer && _offer->GetOfferConfig() ? _offer->GetOfferConfig()->ZuraBaseId() : "";
}

std::string StarterBundlePromoUI::GetAnalyticsPriceString() const {
  return _offer && _offer->GetProduct() ? _offer->GetProduct()->GetPriceOfProductInRegion() : "";
}

// "view", "buy" and "close" all carry the same id and regional price, so they can be matched up.
// Missing offer data is sent as empty strings.
void StarterBundlePromoUI::SendInteraction(const std::string& interaction) const {
  ZuraService::SendGameInteraction(interaction, ZuraBaseId(), GetAnalyticsPriceString());
}

void StarterBundlePromoUI::OnPurchaseButtonPressed() {
  // Sent on the press, before the purchase is started, so it counts attempts and not completed
  // purchases.
  SendInteraction("buy");
  OnPurchasePressed(_offer);
}

void StarterBundlePromoUI::OnCloseButtonPressed() {
  for (const auto& particles : _particleSystems)
    if (particles) particles->Stop();
  // Emptying the list keeps a later OnForeground from restarting effects in a window that is
  // closing.
  _particleSystems.clear();
  SendInteraction("close");
  OnClosePressed();
}

// Keeps the list, unlike closing, so the effects can resume in OnForeground. OnWindowHide is what
// GoldenWeekBundleOverride waits for to detach its particles.
void StarterBundlePromoUI::PreHide() {
  for (const auto& particles : _particleSystems)
    if (particles) particles->Stop();
  OnWindowHide();
}

void StarterBundlePromoUI::OnForeground() {
  for (const auto& particles : _particleSystems)
    if (particles) particles->Play();
}

void StarterBundlePromoUI::TurnOnParticleSystems() { OnForeground(); }

void StarterBundlePromoUI::TurnOffParticleSystems() {
  for (const auto& particles : _particleSystems)
    if (particles) particles->Stop();
}

// The animator is held back until the entry animation is over; the end of other animations changes
// nothing.
void StarterBundlePromoUI::WindowAnimationEnded(GUIAnimationContext context) {
  if (context == GUIAnimationContext::Entry && _windowAnimationEndedAnimator)
    _windowAnimationEndedAnimator->SetEnabled(true);
}

// Gives back what Init acquired: the prize elements, the offer subscription and the loaded
// pictures.
void StarterBundlePromoUI::CleanUp() {
  for (const auto& element : _addressableInstances)
    if (element) Destroy(element);
  _addressableInstances.clear();
  if (_offer) _offer->OnOfferUpdated.RemoveAll(this);
  // A picture is released only if its load produced a sprite, so that loads and releases stay
  // paired.
  if (_offerPromoUiConfig) {
    if (_customCharacterSprite && _offerPromoUiConfig->characteSprite)
      _offerPromoUiConfig->characteSprite.ReleaseAsset();
    if (_customChestSprite && _offerPromoUiConfig->chestSprite)
      _offerPromoUiConfig->chestSprite.ReleaseAsset();
  }
  // Cleared so that a second CleanUp does not release the same assets again.
  _customCharacterSprite = nullptr;
  _customChestSprite = nullptr;
}

// --- Festive particles ---

void GoldenWeekBundleOverride::Awake() {
  if (_starterBundlePromoUi)
    _starterBundlePromoUi->OnWindowHide.Add(this, &GoldenWeekBundleOverride::OnWindowHide);
}

void GoldenWeekBundleOverride::OnDestroy() {
  // The window may outlive this component, so it must not keep a handler that points here.
  if (_starterBundlePromoUi) _starterBundlePromoUi->OnWindowHide.RemoveAll(this);
}

void GoldenWeekBundleOverride::OnWindowHide() {
  const Ref<ParticleSystem> particles = _goldenWeekParticleSystem;
  if (!particles) return;
  // Stopped first, so no new particles join while the living ones are cut short.
  particles->Stop();
  auto live = particles->GetParticles();
  // A particle with 2 seconds left and a multiplier of 0.5 fades after 1 second. The new times
  // take effect when the list is handed back through SetParticles.
  for (auto& particle : live) particle.remainingLifetime *= _reminingParticleLiftimeMultiplier;
  particles->SetParticles(live);
  // Out from under the hiding popup, where it stays on screen until it has played out.
  if (const auto canvas = GetComponentInParent<Canvas>())
    particles->transform->SetParent(canvas->transform, true);
  // The callback captures the object and not this component, which may be gone with the popup by
  // then. The object is checked again too, as it can be destroyed earlier. Unscaled time lets the
  // removal happen even while game time is slowed or paused.
  const Ref<SceneObject> object = particles->sceneObject;
  tween::DelayedCall(object, particles->duration, [object] {
    if (object) Destroy(object);
  }).Unscaled();
  // Dropped so that a second hide returns early and leaves the removal to the delayed call.
  _goldenWeekParticleSystem = nullptr;
}

}  // namespace quillmoor
