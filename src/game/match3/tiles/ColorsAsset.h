#pragma once

#include "engine/animation/Gradient.h"
#include "game/Game.h"

namespace quillmoor {

class ColoredObstacleAssetFinder;
class ColorsAsset;

/// One tile colour as the player sees it.
struct ColorType {
  ENGINE_STRUCT(ColorType)

  std::string name;
  std::vector<Gradient> gradients = {};  ///< One for each of the table's gradient names.
  Shared<Sprite> sprite = nullptr;
  Ref<ColorsAsset> parent = nullptr;

  /// The start of a gradient; opaque black for an unknown name.
  Color GetColor(int index) const;
  Color GetColor(std::string_view gradientName) const;
  const Gradient& GetGradient(int index) const { return gradients.at(index); }
  const Gradient* GetGradient(std::string_view gradientName) const;
  Shared<Sprite> GetSprite() const { return sprite; }
};

/// The table of tile colours; a tile's `tileColor` is the number of its row.
class ColorsAsset : public Asset {
  ENGINE_TYPE(ColorsAsset, Asset)

 public:
  static constexpr int NONE = 0;
  static constexpr const char* COLORED_OBSTACLE_ASSET_LOOKUP = "ColoredObstacleAssetFinder";

  /// Starts with the colour "None" and the gradient "ScoreText".
  ColorsAsset();

  /// The table of the running game.
  static Shared<ColorsAsset> Current();

  std::vector<ColorType> colors;
  std::vector<std::string> gradientNames;
  int limitBasicColors = 0;  ///< Plain tiles have the colours below this number.

  const ColorType& GetColorType(int index) const { return colors.at(index); }
  /// Null when no colour has the name.
  const ColorType* GetColorType(std::string_view colorName) const;
  /// -1 when no colour has the name.
  int GetIndex(std::string_view colorName) const;
  /// Empty for a number without a row.
  std::string GetName(int index) const;
  std::vector<std::string> GetNames() const;
  Shared<Sprite> GetSpriteFromColor(int colorIndex) const;

  const Gradient& GetScoreTextGradient(int index) const;
  const Gradient* GetScoreTextGradient(std::string_view colorName) const;
  int GetGradientIndex(std::string_view gradientName) const;
  void AddGradient(std::string gradientName);
  void RemoveGradient(int index);

  /// Loaded on first use.
  Shared<ColoredObstacleAssetFinder> GetColoredObstacleAssetFinder();

  void OnFieldsChanged() override;

 private:
  Shared<ColoredObstacleAssetFinder> _coloredObstacleAssetFinder;
};

}  // namespace quillmoor
