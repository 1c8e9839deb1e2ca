/*
 * Holds a material's values by property name, in one map of numbers and one of textures, and
 * answers for those never set. The numeric setters all end in the map of numbers, and the numeric
 * getters read it through one lookup, which falls back to built-in values and then to the shader's
 * defaults. A texture's scale and offset are numbers too, kept under a second name made from the
 * texture's. Content fills the same two maps when a material is read.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// "_MainTex" gives "_MainTex_ST", whose four numbers are the scale in x and y, then the offset in
// z and w.
std::string PlacementOf(std::string_view texture) { return std::string(texture) + "_ST"; }

}  // namespace

ENGINE_DESCRIBE(Shader) { ENGINE_FIELDS(source, defaults); }

ENGINE_DESCRIBE(Material) {
  ENGINE_FIELDS(shader, blend, depthTest, depthWrite, colorWrite, cullBack, alphaCutoff,
                renderQueue);
  type.Field("properties", &Material::_properties);
}

const Shared<Material>& Material::Default() {
  static const Shared<Material> plain = Assets::Get<Material>("Default");
  return plain;
}

Shared<Material> Material::Find(std::string_view name) {
  if (Shared<Material> material = Assets::Find<Material>(name)) return material;
  Log::ErrorOnce(fmt::format("There is no material \"{}\"", name));
  // The default is shared, so a value set on this result shows wherever the default is used.
  return Default();
}

Shared<Material> Material::Create(std::string_view shaderName) {
  const Shared<Material> material = MakeShared<Material>();
  material->shader = Assets::Find<Shader>(shaderName);
  if (!material->shader) Log::ErrorOnce(fmt::format("There is no shader \"{}\"", shaderName));
  return material;
}

// Entries count, not their values: setting "_Color" to white, or a texture to null, already makes
// the material not plain, as no setter removes an entry.
bool Material::IsPlain() const {
  return !shader && _properties.numbers.empty() && _properties.textures.empty() && depthTest &&
         !depthWrite && colorWrite && !cullBack && alphaCutoff <= 0;
}

bool Material::HasProperty(std::string_view property) const {
  // The space before and the semicolon after keep "_Dir" from being found in "uniform vec4
  // _Direction;".
  return !GetNumbers(property).empty() || GetTexture(property) || property == "_MainTex" ||
         (shader && shader->source.find(fmt::format(" {};", property)) != std::string::npos);
}

// A set value wins, even an empty one, then the built-in ones, then the shader's defaults. The
// span points into the map or the shader, so it must not be kept past a change to that property.
std::span<const float> Material::GetNumbers(std::string_view property) const {
  static constexpr float kOnes[] = {1, 1, 1, 1};
  static constexpr float kWholeTexture[] = {1, 1, 0, 0};
  if (auto set = _properties.numbers.find(property); set != _properties.numbers.end()) {
    return set->second;
  }
  if (property == "_Color" || property == "_Alpha") return kOnes;
  if (property.ends_with("_ST")) return kWholeTexture;
  if (!shader) return {};
  const auto initial = shader->defaults.find(std::string(property));
  return initial == shader->defaults.end() ? std::span<const float>() : initial->second;
}

float Material::GetFloat(std::string_view property) const { return GetVector(property).x; }

Color Material::GetColor(std::string_view property) const {
  const Vec4 value = GetVector(property);
  return {value.x, value.y, value.z, value.w};
}

Vec4 Material::GetVector(std::string_view property) const {
  const std::span<const float> numbers = GetNumbers(property);
  Vec4 value{};
  // Missing components stay 0 and those past the fourth are ignored: after SetFloat with 0.5 this
  // gives (0.5, 0, 0, 0).
  for (int i = 0; i < 4 && i < std::ssize(numbers); ++i) value[i] = numbers[i];
  return value;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  const auto found = _properties.textures.find(property);
  return found == _properties.textures.end() ? nullptr : found->second;
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
  const Vec4 placement = GetVector(PlacementOf(property));
  return {placement.z, placement.w};
}

Vec2 Material::GetTextureScale(std::string_view property) const {
  return GetVector(PlacementOf(property));
}

void Material::SetFloat(std::string_view property, float value) {
  _properties.numbers[std::string(property)] = {value};
}

void Material::SetInt(std::string_view property, int value) {
  SetFloat(property, static_cast<float>(value));
}

void Material::SetColor(std::string_view property, Color value) {
  SetVector(property, {value.r, value.g, value.b, value.a});
}

void Material::SetVector(std::string_view property, Vec4 value) {
  SetVectorArray(property, {&value, 1});
}

void Material::SetVectorArray(std::string_view property, std::span<const Vec4> values) {
  std::vector<float>& numbers = _properties.numbers[std::string(property)];
  // Without this, a second call would append to the first one's numbers. Two vectors leave eight.
  numbers.clear();
  for (Vec4 value : values) numbers.insert(numbers.end(), {value.x, value.y, value.z, value.w});
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  _properties.textures[std::string(property)] = std::move(texture);
}

void Material::SetSprite(std::string_view property, const Sprite& sprite) {
  _properties.SetSprite(std::string(property), sprite);
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
  // Scale and offset share one entry, so the other half is read back first. An offset of (0.5, 0)
  // on an unset texture stores 1, 1, 0.5, 0.
  SetVector(PlacementOf(property), {GetTextureScale(property), offset});
}

void Material::SetTextureScale(std::string_view property, Vec2 scale) {
  SetVector(PlacementOf(property), {scale, GetTextureOffset(property)});
}

void Material::Properties::SetSprite(const std::string& property, const Sprite& sprite) {
  sprite.Ready();
  textures[property] = sprite.texture;
  // A sprite at (0.5, 0) in its atlas, 0.25 wide and 0.5 high, stores 0.25, 0.5, 0.5, 0, replacing
  // any placement set before.
  numbers[PlacementOf(property)] = {sprite.uv.width, sprite.uv.height, sprite.uv.x, sprite.uv.y};
}

void Material::Properties::ReadFrom(const Json& json, ReadContext& context) {
  // Nothing is cleared first, so properties that the JSON does not name keep their values.
  for (const auto& [property, value] : json.Members()) {
    if (value.IsNumber()) {
      numbers[property] = {value.AsFloat()};
    } else if (value.IsArray()) {
      context.Read(value, numbers[property]);
    } else if (value.AsString().starts_with('#')) {
      const auto color = FromJson<Color>(value);
      numbers[property] = {color.r, color.g, color.b, color.a};
    } else {
      Shared<Sprite> sprite;
      context.Read(value, sprite);
      // A name that gives no sprite leaves the property as it was.
      if (sprite) SetSprite(property, *sprite);
    }
  }
}

}  // namespace engine
