/*
 * Waits for the end of the frame, puts the given texture on an image and then tells the listeners,
 * who find the image already set.
 */
#include "game/ui/windows/widgets/ScreenShotForBlur.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"

namespace quillmoor {

ENGINE_DESCRIBE(ScreenShotForBlur) { ENGINE_FIELDS(uiTexture); }

// The texture is taken by value, so the routine keeps it alive during the wait.
Routine ScreenShotForBlur::TakeScreenshot(std::shared_ptr<RenderTexture> frame) {
  co_await EndOfFrame();
  if (!uiTexture) uiTexture = GetComponent<Image>();
  uiTexture->SetSprite(Sprite::Create(frame));
  OnBlurScreenshotTaken();
}

}  // namespace quillmoor
