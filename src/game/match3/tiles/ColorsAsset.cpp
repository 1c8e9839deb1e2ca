/*
 * Keeps a table of colours against named gradients, and looks up either by index or by name. A
 * colour's gradients stand in the order of `gradientNames`, so adding or removing a name resizes
 * the colours along with it. Searches by name go from a colour to its parent asset for the column,
 * then back to the colour. Unknown names give -1, null or black.
 */
#include "game/match3/tiles/ColorsAsset.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/match3/obstacles/colors/ColoredObstacleAssetFinder.h"

namespace quillmoor {

ENGINE_DESCRIBE(ColorType) { ENGINE_FIELDS(name, gradients, sprite); }
ENGINE_DESCRIBE(ColorsAsset) { ENGINE_FIELDS(colors, gradientNames, limitBasicColors); }

Color ColorType::GetColor(int index) const { return GetGradient(index).Evaluate(0); }

Color ColorType::GetColor(std::string_view gradientName) const {
  const Gradient* gradient = GetGradient(gradientName);
  return gradient ? gradient->Evaluate(0) : Color::Black();
}

const Gradient* ColorType::GetGradient(std::string_view gradientName) const {
  const int index = parent->GetGradientIndex(gradientName);
  return index < 0 ? nullptr : &GetGradient(index);
}

// Row 0 stands for no colour. `AddGradient` comes after it exists, so that it too gets a gradient
// in column 0, which the score text reads.
ColorsAsset::ColorsAsset() : colors{{.name = "None", .parent = this}} { AddGradient("ScoreText"); }

Shared<ColorsAsset> ColorsAsset::Current() { return Assets::Get<ColorsAsset>("ColorsAsset"); }

void ColorsAsset::OnFieldsChanged() {
  // `parent` is not among the described fields, yet gradient lookups by name dereference it
  // unchecked, so it is set again here.
  for (ColorType& color : colors) color.parent = this;
}

const ColorType* ColorsAsset::GetColorType(std::string_view colorName) const {
  const int index = GetIndex(colorName);
  return index < 0 ? nullptr : &colors[index];
}

int ColorsAsset::GetIndex(std::string_view colorName) const {
  // With duplicate names the first row wins.
  const auto color = std::ranges::find(colors, colorName, &ColorType::name);
  return color == colors.end() ? -1 : static_cast<int>(color - colors.begin());
}

std::string ColorsAsset::GetName(int index) const {
  return index >= 0 && index < std::ssize(colors) ? colors[index].name : "";
}

std::vector<std::string> ColorsAsset::GetNames() const {
  std::vector<std::string> names;
  for (const ColorType& color : colors) names.push_back(color.name);
  return names;
}

Shared<Sprite> ColorsAsset::GetSpriteFromColor(int colorIndex) const {
  return colorIndex >= 0 && colorIndex < std::ssize(colors) ? colors[colorIndex].sprite : nullptr;
}

const Gradient& ColorsAsset::GetScoreTextGradient(int index) const {
  // Obstacles without a colour carry -1 as well as 0.
  return GetColorType(std::max(index, NONE)).GetGradient(0);
}

const Gradient* ColorsAsset::GetScoreTextGradient(std::string_view colorName) const {
  const ColorType* color = GetColorType(colorName);
  return color ? &color->GetGradient(0) : nullptr;
}

int ColorsAsset::GetGradientIndex(std::string_view gradientName) const {
  const auto found = std::ranges::find(gradientNames, gradientName);
  return found == gradientNames.end() ? -1 : static_cast<int>(found - gradientNames.begin());
}

void ColorsAsset::AddGradient(std::string gradientName) {
  // The name goes in first because the new size below counts it.
  gradientNames.push_back(std::move(gradientName));
  for (ColorType& color : colors) color.gradients.resize(gradientNames.size());
}

void ColorsAsset::RemoveGradient(int index) {
  if (index < 0 || index >= std::ssize(gradientNames)) return;
  for (ColorType& color : colors) {
    // Evens out short lists before erasing. With three names and a colour holding one gradient,
    // removing index 2 grows the list to three, then leaves two.
    color.gradients.resize(gradientNames.size());
    color.gradients.erase(color.gradients.begin() + index);
  }
  gradientNames.erase(gradientNames.begin() + index);
}

Shared<ColoredObstacleAssetFinder> ColorsAsset::GetColoredObstacleAssetFinder() {
  if (!_coloredObstacleAssetFinder) {
    _coloredObstacleAssetFinder =
        Assets::Get<ColoredObstacleAssetFinder>(COLORED_OBSTACLE_ASSET_LOOKUP);
    // Set up once, when first found; a failed lookup stays null and is tried again on the next
    // call.
    if (_coloredObstacleAssetFinder) _coloredObstacleAssetFinder->SetUpColoredObstacleAsset();
  }
  return _coloredObstacleAssetFinder;
}

}  // namespace quillmoor
