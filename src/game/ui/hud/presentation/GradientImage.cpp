/*
 * Bakes a gradient into a texture one pixel high and as wide as the sprite, then hands it to the
 * image's material. SetupGradient gives the image its own material before the texture is set,
 * while SetGradient only rebuilds and sets the texture.
 */
#include "game/ui/hud/presentation/GradientImage.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(GradientImage) {
  ENGINE_FIELDS(_initializeOnAwake, _canShareMaterials, _isVertical, _gradient, _image);
}

void GradientImage::Awake() {
  if (_initializeOnAwake) SetupGradient();
}

void GradientImage::SetGradient(Gradient gradient) {
  _gradient = std::move(gradient);
  // The gradient is kept even without a sprite to size the texture by, so a later SetupGradient
  // can use it.
  if (!_image || !_image->sprite) return;
  BuildTexture();
  ApplyGradient();
}

void GradientImage::SetupGradient() {
  if (!_image || !_image->sprite)
    return Log::Error("Missing image or sprite for GradientImage: {}", sceneObject->Path());
  // Without a copy, the gradient would also colour other images drawn with this material.
  if (!_canShareMaterials && _image->material)
    _image->material = MakeShared<Material>(*_image->material);
  BuildTexture();
  ApplyGradient();
}

void GradientImage::BuildTexture() {
  Bitmap row = Bitmap::Blank(std::max(TruncateToInt(_image->sprite->size.x), 1), 1);
  for (int x = 0; x < row.width; ++x) {
    // Samples the left edge of each pixel: a row of 4 reads 0, 0.25, 0.5 and 0.75.
    const Color color = _gradient.Evaluate(float(x) / row.width);
    // Half-transparent white is stored as 128 in all four channels.
    const Vec4 premultiplied{Vec3(color.r, color.g, color.b) * color.a, color.a};
    row.SetPixel(x, 0, glm::u8vec4(glm::round(glm::clamp(premultiplied, 0.f, 1.f) * 255.f)));
  }
  _gradientToTexture = Texture::FromBitmap(std::move(row));
  if (_isVertical) _gradientToTexture = RotateTexture(*_gradientToTexture);
}

std::shared_ptr<Texture> GradientImage::RotateTexture(const Texture& texture) {
  const Bitmap& source = texture.Pixels();
  Bitmap turned = Bitmap::Blank(source.height, source.width);
  for (int y = 0; y < source.height; ++y) {
    // In a row of 4, x = 0 lands at y = 3 and x = 3 at y = 0.
    for (int x = 0; x < source.width; ++x)
      turned.SetPixel(y, source.width - 1 - x, source.GetPixel(x, y));
  }
  return Texture::FromBitmap(std::move(turned));
}

void GradientImage::ApplyGradient() {
  if (_gradientToTexture && _image->material)
    _image->material->SetTexture(GRADIENT_PARAMETER, _gradientToTexture);
}

}  // namespace quillmoor
