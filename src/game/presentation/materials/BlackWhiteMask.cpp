/*
 * Renders a mask camera into a texture and feeds that texture as alpha to a copy of the target
 * renderer's material. PlayEffect drops the previous results, obtains a texture, builds the copy
 * and then assigns both camera and renderer. The first material seen is remembered, so replaying
 * starts from it and RestoreToOriginal can put it back.
 */
#include "game/presentation/materials/BlackWhiteMask.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace quillmoor {

ENGINE_DESCRIBE(BlackWhiteMask) {
  ENGINE_FIELDS(cameraMask, rendererToApplyMask, renderTextureGenerationMode,
                renderTexturePixelsSizeX, renderTexturePixelsSizeY, playOnStart, restoreOnDisable,
                playOnEnable);
  ENGINE_METHODS(PlayEffect, RestoreToOriginal, Clean);
}

void BlackWhiteMask::OnEnable() {
  if (playOnEnable) PlayEffect();
}

void BlackWhiteMask::Start() {
  if (playOnStart) PlayEffect();
}

void BlackWhiteMask::OnDisable() {
  if (restoreOnDisable) RestoreToOriginal();
}

void BlackWhiteMask::PlayEffect() {
  Clean();
  appliedRenderTexture = MakeMaskTexture();
  if (!appliedRenderTexture || !rendererToApplyMask || !cameraMask) return;

  // Captured once, because on a second play, such as Start after OnEnable, the renderer already
  // carries the generated material. The outer optional tells "not captured yet" from "captured,
  // but there was none".
  if (!originalRendererMaterial) originalRendererMaterial = rendererToApplyMask->sharedMaterial;
  const Shared<Material>& original = *originalRendererMaterial;
  generatedMaterial = MakeShared<Material>(original ? *original : *Material::Default());
  generatedMaterial->shader = Assets::Get<Shader>(SHADER_NAME_TRANSPARENT_ALPHA);
  generatedMaterial->SetTexture(MATERIAL_PARAM_ALPHA_TEXTURE, appliedRenderTexture);
  if (const auto picture = rendererToApplyMask.As<SpriteRenderer>(); picture && picture->sprite) {
    // Leads from the sprite's place in its atlas to the whole mask.
    const Rect uv = picture->sprite->uv;
    // A sprite at (0.5, 0) with size (0.25, 0.5) in its atlas gets scale (4, 2) and offset (-2,
    // 0), so u from 0.5 to 0.75 becomes 0 to 1.
    generatedMaterial->SetTextureScale(MATERIAL_PARAM_ALPHA_TEXTURE, 1.f / uv.Size());
    generatedMaterial->SetTextureOffset(MATERIAL_PARAM_ALPHA_TEXTURE, -uv.Min() / uv.Size());
  }
  cameraMask->targetTexture = appliedRenderTexture;
  rendererToApplyMask->sharedMaterial = generatedMaterial;
}

std::shared_ptr<RenderTexture> BlackWhiteMask::MakeMaskTexture() const {
  using enum RenderTextureGenerationMode;
  if (renderTextureGenerationMode == PRECONFIGURED) return preconfiguredRenderTexture;
  if (renderTextureGenerationMode == FIXED_SIZE) {
    return std::make_shared<RenderTexture>(renderTexturePixelsSizeX, renderTexturePixelsSizeY);
  }
  if (!rendererToApplyMask) return nullptr;
  const Vec3 scale = rendererToApplyMask->transform->LocalScale();
  // A ratio needs two positive sides; the null result makes PlayEffect stop before it changes the
  // renderer or camera.
  if (scale.x <= 0 || scale.y <= 0) return nullptr;
  const float ratio = scale.x / scale.y;
  // Here the X size sets the resolution and the Y size is ignored: 256 with a scale of 2 by 1
  // gives 256 by 128. The floor of 1 keeps a very wide renderer from getting a height of zero.
  const int height = std::max(RoundToInt(float(renderTexturePixelsSizeX) / ratio), 1);
  return std::make_shared<RenderTexture>(RoundToInt(ratio * float(height)), height);
}

void BlackWhiteMask::RestoreToOriginal() {
  if (!rendererToApplyMask || !originalRendererMaterial) return;
  rendererToApplyMask->sharedMaterial = *originalRendererMaterial;
}

// Lets go of this component's references and leaves the renderer and camera assignments alone, so
// getting the old material back takes RestoreToOriginal.
void BlackWhiteMask::Clean() {
  generatedMaterial = nullptr;
  appliedRenderTexture = nullptr;
}

}  // namespace quillmoor
