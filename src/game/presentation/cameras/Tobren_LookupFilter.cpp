/*
 * Keeps one material, built from the shader on first use, in the camera's effect list for as long
 * as a lookup texture is set. LateUpdate refreshes its properties every frame and adds or removes
 * it; OnDisable takes it out and drops it, so a later enable builds a new one.
 */
#include "game/presentation/cameras/Tobren_LookupFilter.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace quillmoor {
namespace {

constexpr float kBloomSpread = 0.475f;

}  // namespace

ENGINE_DESCRIBE(Tobren_LookupFilter) {
  ENGINE_FIELDS(shader, lookupTexture, SunTexture, amount, Bloom_intensity, Bloom_threshold,
                DepthFog, fogColor, MascaraFiltro, FogTexture);
  type.Requires<Camera>();
}

const Shared<Material>& Tobren_LookupFilter::material() {
  if (!_material) {
    _material = MakeShared<Material>();
    _material->shader = shader;
  }
  return _material;
}

void Tobren_LookupFilter::Start() {
  // Without a shader there is nothing to build the material from, so the component switches itself
  // off.
  if (!shader) SetEnabled(false);
}

void Tobren_LookupFilter::LateUpdate() {
  std::vector<Shared<Material>>& effects = GetComponent<Camera>()->effects;
  if (!lookupTexture) {
    std::erase(effects, _material);
    return;
  }
  SetProperties(*material());
  // This runs every frame, so the count keeps the same material from being added twice.
  if (std::ranges::count(effects, _material) == 0) effects.push_back(_material);
}

void Tobren_LookupFilter::OnDisable() {
  // The erase needs `_material` as the value to search for, so it must come before the reset
  // below.
  if (const Ref<Camera> camera = GetComponent<Camera>()) std::erase(camera->effects, _material);
  _material = nullptr;
}

void Tobren_LookupFilter::SetProperties(Material& filter) const {
  filter.SetSprite("_LookupTex", *lookupTexture);
  if (SunTexture) filter.SetSprite("_SunTex", *SunTexture);
  if (MascaraFiltro) filter.SetSprite("_MaskFog", *MascaraFiltro);
  if (FogTexture) filter.SetSprite("_FogTexture", *FogTexture);
  filter.SetFloat("_BloomTaps", Graphics::qualityLevel > 0 ? 12 : 4);
  filter.SetFloat("_Amount", amount);
  filter.SetFloat("_DepthFogMultiplier", DepthFog);
  filter.SetColor("_fogColor", fogColor);
  filter.SetVector("_Parameter", {kBloomSpread, 0, Bloom_threshold, Bloom_intensity});
}

}  // namespace quillmoor
