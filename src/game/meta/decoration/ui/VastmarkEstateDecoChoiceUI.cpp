/*
 * Fills one estate choice's bubble and keeps it in step with the choice's state. Populate wraps
 * the base class's loading in a loading effect, and SetupInternalComponents writes price and title
 * once the base part is done. UpdateUIForSelectedStatus then reads the state from the decoration
 * service and sets the cost display, the highlight and the skin. Affordability is kept in
 * _canPurchase, from which UpdateAnimator sets the highlight.
 */
#include "game/meta/decoration/ui/VastmarkEstateDecoChoiceUI.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoChoiceSkin.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/animations/SelfContainedAnimation.h"

namespace quillmoor {

ENGINE_DESCRIBE(VastmarkEstateDecoChoiceUI) {
  ENGINE_FIELDS(_animator, _handlePurchasedAsSelected, _iconImage, _snowflakesContainer, _divider,
                _purchaseCostHolder, _purchaseCost, _choiceTitle, _loadingAnimation, _loadingImage);
}

namespace {
constexpr char kHighlight[] = "Highlight";
}

void VastmarkEstateDecoChoiceUI::OnEnable() {
  Base::OnEnable();
  // UpdateAnimator skips a disabled animator, so the last known flag is sent again here.
  UpdateAnimator();
}

Task<> VastmarkEstateDecoChoiceUI::Populate(Shared<DecoChoiceUIModel> model) {
  StartLoadingSequence(model);
  co_await DecoChoiceUI::Populate(model);
  StopLoadingSequence();
}

void VastmarkEstateDecoChoiceUI::StartLoadingSequence(const Shared<DecoChoiceUIModel>& model) {
  // Without a model neither the image nor the animation is touched.
  if (!model) return;
  if (_loadingImage) {
    const auto sprite = model->decoChoiceUISkinProvider
                            ? model->decoChoiceUISkinProvider->GetLoadingImageSprite()
                            : nullptr;
    _loadingImage->sprite = sprite;
    // With no loading sprite the object is hidden, so no stale or blank image shows.
    _loadingImage->sceneObject->SetActive(sprite != nullptr);
  }
  if (_loadingAnimation) _loadingAnimation->Play();
}

void VastmarkEstateDecoChoiceUI::StopLoadingSequence() {
  if (_loadingAnimation) _loadingAnimation->Stop();
  if (_loadingImage) _loadingImage->sceneObject->SetActive(false);
}

Task<> VastmarkEstateDecoChoiceUI::SetupInternalComponents() {
  co_await DecoChoiceUI::SetupInternalComponents();
  if (!decoChoice) co_return;
  if (_purchaseCost) _purchaseCost->SetText(std::to_string(decoChoice->starCost));
  if (_choiceTitle) _choiceTitle->SetText(Localized(decoChoice->displayNameKey));
}

void VastmarkEstateDecoChoiceUI::UpdateUIForSelectedStatus() {
  const auto service = Service::Get<MetaDecoService>();
  // A missing choice or service counts as Locked, which hides the cost and clears the highlight.
  const DecoChoiceState state =
      decoChoice && service ? decoChoice->GetState(*service) : DecoChoiceState::Locked;
  if (_purchaseCostHolder) _purchaseCostHolder->SetActive(state == DecoChoiceState::Purchasable);
  // The cost shows for any Purchasable choice, but the highlight also needs the service's consent:
  // a choice that CanPurchase refuses keeps its price and stays unlit.
  _canPurchase =
      state == DecoChoiceState::Purchasable && service && service->CanPurchase(decoChoice);
  UpdateAnimator();
  // Must come before the skin is picked and the base class is called, since both follow this flag.
  // It only turns the selection on.
  if (_handlePurchasedAsSelected &&
      (state == DecoChoiceState::Unlocked || state == DecoChoiceState::Seen))
    selected = true;
  if (_decoChoiceSkin) {
    const DecoChoiceSkin::StateSkin skin = _decoChoiceSkin->GetSkin(selected);
    // A skin without a background leaves the present one in place, while an icon or snowflake
    // image without a sprite is hidden by SetupImage.
    if (_selectionBackground && skin.backgroundAssetReference)
      _selectionBackground->sprite = skin.backgroundAssetReference.loadedAsset();
    SetupImage(_iconImage, skin.iconAssetReference);
    SetupImage(_snowflakesContainer, skin.snowflakeContainer);
    if (_divider) _divider->color = skin.decorationsColor;
  }
  DecoChoiceUI::UpdateUIForSelectedStatus();
}

void VastmarkEstateDecoChoiceUI::SetupImage(Ref<Image> image,
                                            const AssetReferenceQuillmoorSprite& reference) {
  if (!image) return;
  if (!reference) {
    image->sceneObject->SetActive(false);
    return;
  }
  image->sprite = reference.loadedAsset();
}

void VastmarkEstateDecoChoiceUI::UpdateAnimator() {
  if (_animator && _animator->IsEnabled()) _animator->SetBool(kHighlight, _canPurchase);
}

void VastmarkEstateDecoChoiceUI::OnDecoChoicePressed() {
  // Pressing the choice that is already selected does nothing; the base handling is not run again.
  if (IsSelected()) return;
  DecoChoiceUI::OnDecoChoicePressed();
}

}  // namespace quillmoor
