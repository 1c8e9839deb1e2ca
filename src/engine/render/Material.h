#pragma once

#include <map>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

namespace engine {

class Sprite;
class Texture;

/// A NAME.shader file: how a pixel gets its colour. See docs/rendering.md.
class Shader final : public Asset {
  ENGINE_TYPE(Shader, Asset)

 public:
  std::string source;
  std::map<std::string, std::vector<float>> defaults;
};

enum class BlendMode { Alpha, Additive, Multiply, Opaque };

/// A shader with values for its properties, and how its pixels meet those already drawn. A property
/// that the shader does not use is kept, and has no effect.
class Material final : public Asset {
  ENGINE_TYPE(Material, Asset)

 public:
  /// Texture times colour, alpha-blended.
  static const Shared<Material>& Default();
  /// The material of that name, shared by all its users. A missing one is logged once and gives
  /// the default.
  static Shared<Material> Find(std::string_view name);
  /// A new material with that shader; a missing one is logged once.
  static Shared<Material> Create(std::string_view shaderName);

  Shared<Shader> shader;  ///< Empty for the default.
  BlendMode blend = BlendMode::Alpha;
  bool depthTest = true;
  bool depthWrite = false;
  bool colorWrite = true;
  bool cullBack = false;
  float alphaCutoff = 0;   ///< Pixels less opaque than this are left out.
  int renderQueue = 3000;  ///< Up to 2500: drawn first, whatever the sorting layer.

  /// Texture times colour, as the default draws it, whatever the blend: no shader, no properties,
  /// and the default's depth, colour and cut-out settings.
  bool IsPlain() const;

  /// Every shader has "_Color", "_Alpha" and "_MainTex".
  bool HasProperty(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  Color GetColor(std::string_view property = "_Color") const;
  Vec4 GetVector(std::string_view property) const;
  std::shared_ptr<Texture> GetTexture(std::string_view property = "_MainTex") const;
  Vec2 GetTextureOffset(std::string_view property = "_MainTex") const;
  Vec2 GetTextureScale(std::string_view property = "_MainTex") const;
  /// The value as the shader gets it; empty for all zeros.
  std::span<const float> GetNumbers(std::string_view property) const;

  void SetFloat(std::string_view property, float value);
  void SetInt(std::string_view property, int value);
  void SetColor(std::string_view property, Color value);
  void SetVector(std::string_view property, Vec4 value);
  void SetVectorArray(std::string_view property, std::span<const Vec4> values);
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  /// The sprite's atlas, with the scale and offset ("<property>_ST") that lead to it there.
  void SetSprite(std::string_view property, const Sprite& sprite);
  void SetTextureOffset(std::string_view property, Vec2 offset);
  void SetTextureScale(std::string_view property, Vec2 scale);

 private:
  /// In content, an object of numbers, lists of numbers, "#colours" and names of sprites.
  struct Properties {
    std::map<std::string, std::vector<float>, std::less<>> numbers;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;

    void SetSprite(const std::string& property, const Sprite& sprite);
    void ReadFrom(const Json& json, ReadContext& context);
  };

  Properties _properties;
};

}  // namespace engine
