#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

using SpriteList = std::vector<Shared<Sprite>>;

/// The pictures of one obstacle that comes in colours: a list for each colour of the colour table,
/// such as one per layer.
struct ColoredObstacleAsset {
  ENGINE_STRUCT(ColoredObstacleAsset)

  std::string _coloredObstacleName;  ///< Its name in the tile-kind table.
  SpriteList _normalColors, _redColors, _greenColors, _tealColors, _yellowColors, _orangeColors,
      _purpleColors, _blueColors;

  /// Keys each colour that has pictures by its name in the colour table.
  void SetColoredObstacles();
  bool AreColoredObstacleAssetsReady() const { return _colorObstacles.has_value(); }
  const std::string& GetColoredObstacleName() const { return _coloredObstacleName; }
  /// None for a colour without pictures, or past the end of its list.
  Shared<Sprite> GetColoredObstacleLocation(const std::string& color, int assetIndex) const;

 private:
  std::optional<std::map<std::string, SpriteList>> _colorObstacles;
};

/// The art of obstacles that come in colours, looked up by obstacle, colour and position.
class ColoredObstacleAssetFinder : public Asset {
  ENGINE_TYPE(ColoredObstacleAssetFinder, Asset)

 public:
  std::vector<ColoredObstacleAsset> _colorObstacleList;

  /// Indexes the list by obstacle name; an entry keeps the colours it was first set up with.
  void SetUpColoredObstacleAsset();
  Shared<Sprite> GetColoredObstacleAsset(const std::string& obstacleName, const std::string& color,
                                         int assetIndex) const;
  /// The first picture of that colour, by tile kind and colour number. Ask
  /// `DoesColoredObstacleAssetExist` first.
  Shared<Sprite> GetAssetSprite(int obstacleIndex, int colorIndex);
  bool DoesColoredObstacleAssetExist(int obstacleIndex) const;
  /// Keeps the last picture when the obstacle has no entry.
  void LoadColoredObstacleAssetBase(const std::string& obstacleName, const std::string& color);

 private:
  std::map<std::string, size_t> _colorObstacleDict;  ///< Into the list, as of the last set-up.
  Shared<Sprite> _assetSprite;
};

}  // namespace quillmoor
