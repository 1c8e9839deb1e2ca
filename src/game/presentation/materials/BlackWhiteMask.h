#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Shows a renderer only where a second camera sees white.
class BlackWhiteMask : public Component {
  ENGINE_TYPE(BlackWhiteMask, Component)

 public:
  enum class RenderTextureGenerationMode { PRECONFIGURED, FROM_RENDERER, FIXED_SIZE };

  static constexpr std::string_view SHADER_NAME_TRANSPARENT_ALPHA =
      "Unlit/UnlitTransparentSeparatedAlpha";
  /// Not "_Alpha", which every shader already has as a number.
  static constexpr std::string_view MATERIAL_PARAM_ALPHA_TEXTURE = "_AlphaMask";

  Ref<Camera> cameraMask;
  Ref<Renderer> rendererToApplyMask;
  RenderTextureGenerationMode renderTextureGenerationMode =
      RenderTextureGenerationMode::FROM_RENDERER;
  std::shared_ptr<RenderTexture> preconfiguredRenderTexture;
  int renderTexturePixelsSizeX = 256;
  int renderTexturePixelsSizeY = 256;
  bool playOnStart = true;
  bool restoreOnDisable = true;
  bool playOnEnable = true;

  virtual void PlayEffect();
  void RestoreToOriginal();
  void Clean();

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override { Clean(); }

 private:
  std::shared_ptr<RenderTexture> MakeMaskTexture() const;

  /// From before the first play; it may hold none, for the default material.
  std::optional<Shared<Material>> originalRendererMaterial;
  Shared<Material> generatedMaterial;
  std::shared_ptr<RenderTexture> appliedRenderTexture;
};

}  // namespace quillmoor
