/*
 * Shows decoration sets as pictures: one component puts a single skin element of a set on an
 * image, and the store's thumbnail adapter builds on it. The adapter loads the set first, then
 * applies the picture, the selected or unselected look, and the count of items the player still
 * lacks. The list controller adds a hit area to the anchor its base creates.
 */
#include "game/meta/decoration/ui/DecoSetSkinImage.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/tags/UIElementTag.h"
#include "game/ui/tags/UIElementTagProvider.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoSetSkinImage) { ENGINE_FIELDS(_image, _skinElement); }
ENGINE_DESCRIBE(DecoSetStoreThumbnailAdapter) {
  ENGINE_FIELDS(_thumbnailImage, _background, _completeItemsBacking, _incompleteItemsBacking,
                _incompleteItemsCount, _tutorialUIElementTag, _activeBackgroundSprite,
                _activeIconColor, _inactiveBackgroundSprite, _inactiveIconColor);
}
ENGINE_DESCRIBE(DecoSetStoreThumbnailListViewController) {}

void DecoSetSkinImage::Populate(const Shared<DecoSet>& decoSet) {
  if (!_image) return;
  const Shared<Sprite> sprite = DecoSetSkinSupport::GetSprite(decoSet, _skinElement);
  if (sprite) _image->sprite = sprite;
  // Without a sprite the image is switched off, so a picture left from an earlier set does not
  // show for this one.
  _image->SetEnabled(sprite != nullptr);
}

Task<> DecoSetStoreThumbnailAdapter::Populate(Shared<IDecoSetStoreThumbnailModel> model) {
  if (!model) co_return;
  _decoSet = model->decoSet();
  if (!_decoSet) co_return;
  // The picture comes from the set's skin, so the load has to finish before the thumbnail is
  // filled.
  co_await _decoSet->LoadDecoSet(Service::Get<MetaDecoService>());
  if (_thumbnailImage) _thumbnailImage->Populate(_decoSet);
  ApplyActiveConfiguration(model->isSelectedSet(), model->isTutorialSet());
  int missing = 0;
  if (const auto service = model->metaDecoService())
    for (const auto& bundle : _decoSet->decoChoicesReferences)
      if (int(service->GetDecoChoiceState(bundle.decoChoiceId, DecoChoiceState::Purchasable)) <=
          int(DecoChoiceState::Purchasable))
        ++missing;
  if (_completeItemsBacking) _completeItemsBacking->SetActive(missing == 0);
  if (_incompleteItemsBacking) _incompleteItemsBacking->SetActive(missing > 0);
  if (_incompleteItemsCount) _incompleteItemsCount->SetText(std::to_string(missing));
}

void DecoSetStoreThumbnailAdapter::ApplyActiveConfiguration(bool isActive, bool isTutorialSet) {
  if (_background)
    _background->sprite = isActive ? _activeBackgroundSprite : _inactiveBackgroundSprite;
  if (_thumbnailImage && _thumbnailImage->image())
    _thumbnailImage->image()->color = isActive ? _activeIconColor : _inactiveIconColor;
  // Tutorials find the tutorial set's thumbnail by its tag, which stays once given.
  if (!isTutorialSet || !_tutorialUIElementTag) return;
  auto& tags = GetOrAddComponent<UIElementTagProvider>()->tags();
  // The adapter can be filled many times for the same set, so the tag is added only if it is not
  // there yet.
  if (std::ranges::find(tags, _tutorialUIElementTag) == tags.end())
    tags.push_back(_tutorialUIElementTag);
}

Ref<RectTransform> DecoSetStoreThumbnailListViewController::CreateAnchor() {
  const Ref<RectTransform> anchor = RecyclingListViewBase::CreateAnchor();
  if (anchor) anchor->sceneObject->AddComponent<HitArea>();
  return anchor;
}

}  // namespace quillmoor
