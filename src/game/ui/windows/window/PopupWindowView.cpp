#include "game/ui/windows/window/PopupWindowView.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"

namespace quillmoor {

ENGINE_DESCRIBE(PopupWindowView) { ENGINE_FIELDS(backgroundEffectImage); }

void PopupWindowView::Init(std::shared_ptr<Texture> effect) {
  // The kit's popup has an image for it.
  if (const auto still = transform->Find("Still"); still && !backgroundEffectImage) {
    backgroundEffectImage = still->GetComponent<Image>();
  }
  if (!backgroundEffectImage) return;
  backgroundEffectImage->color = Color::White().WithAlpha(effect ? 1 : 0);
  if (effect) backgroundEffectImage->SetEnabled(true);
  backgroundEffectImage->texture = std::move(effect);
}

}  // namespace quillmoor
