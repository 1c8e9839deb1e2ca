/*
 * Fills the claim popup just before it shows. The gift comes as parameter 0 of the window's
 * configuration; its localized header and body are set at once, and its sprite follows when it has
 * loaded.
 */
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/economy/gifts/GiftConfig.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

/// Announces the gift that is its first parameter. However it closes, the gift is then granted.
class NivoraClaimGiftPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraClaimGiftPopup, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;

 private:
  Ref<Text> _rewardHeaderString;
  Ref<Text> _rewardBodyString;
  Ref<Image> _rewardImage;
};

ENGINE_DESCRIBE(NivoraClaimGiftPopup) {
  ENGINE_FIELDS(_rewardHeaderString, _rewardBodyString, _rewardImage);
}

void NivoraClaimGiftPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  const auto configuration = window->windowViewConfiguration;
  // A window without a configuration, or with an empty gift, keeps the texts and picture it
  // already has.
  const auto gift = configuration ? configuration->At(0).As<Shared<GiftConfig>>() : nullptr;
  if (!gift) return;
  _rewardHeaderString->SetText(Localized(gift->giftHeader));
  _rewardBodyString->SetText(Localized(gift->giftBody));
  // The picture may arrive after the popup is visible. When loading yields none, the image keeps
  // its present sprite.
  gift->giftSprite.Load<Sprite>().Then(this, [this](Shared<Sprite> picture) {
    if (picture) _rewardImage->sprite = picture;
  });
}

}  // namespace quillmoor
