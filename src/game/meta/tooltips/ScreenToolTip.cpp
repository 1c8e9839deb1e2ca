/*
 * Describes the fields of the tooltip base classes to the engine and fills in one prize line of a
 * bubble. The base classes' behaviour is otherwise inline in the header, mostly as empty virtual
 * methods.
 */
#include "game/meta/tooltips/ScreenToolTip.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace quillmoor {

ENGINE_DESCRIBE(ScreenToolTipType) { ENGINE_FIELDS(_screenToolTipElementPrefab); }

ENGINE_DESCRIBE(ScreenToolTip) {
  ENGINE_FIELDS(_screenToolTipType, _screenToolTipImageComponent, _screenToolTipRectTransform,
                _screenToolTipLoopingParticleEffectPrefab, _delayOnScreenToolTipClickedTime);
  ENGINE_METHODS(ScreenToolTipImagePressed);
}

ENGINE_DESCRIBE(ScreenToolTipElement) {
  ENGINE_FIELDS(_screenToolTipElementImage, _screenToolTipElementRichTextLabel,
                _screenToolTipElementRectTransform, _screenToolTipElementVectorScale);
}

// The picture and the label are each optional: a prefab lacking one still shows the other, and the
// sprite is moved from just when there is an image to take it.
void ScreenToolTipElement::Setup(Shared<Sprite> sprite, std::string quantity) {
  if (_screenToolTipElementImage) _screenToolTipElementImage->sprite = std::move(sprite);
  if (_screenToolTipElementRichTextLabel) _screenToolTipElementRichTextLabel->SetText(quantity);
  transform->SetLocalPosition(_screenToolTipElementVectorScale);
}

}  // namespace quillmoor
