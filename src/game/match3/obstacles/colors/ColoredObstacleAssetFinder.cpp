/*
 * Finds the sprite of a coloured obstacle by name, colour and position. SetUpColoredObstacleAsset
 * has to run first: it sorts each entry's sprite lists by colour name and indexes the entries by
 * obstacle name, and until then the lookups find nothing. GetAssetSprite takes numbers instead,
 * turns them into names through the tile-kind and colour tables, and hands back _assetSprite,
 * which lasts between calls.
 */
#include "game/match3/obstacles/colors/ColoredObstacleAssetFinder.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

std::string KindName(int obstacleIndex) {
  const auto kinds = TileTypeAsset::Current();
  // A number outside the table gives an empty name instead of a bad index.
  if (!kinds || obstacleIndex < 0 || obstacleIndex >= std::ssize(kinds->tileNames)) return {};
  return kinds->GetNameByIndex(obstacleIndex);
}

}  // namespace

ENGINE_DESCRIBE(ColoredObstacleAsset) {
  ENGINE_FIELDS(_coloredObstacleName, _normalColors, _redColors, _greenColors, _tealColors,
                _yellowColors, _orangeColors, _purpleColors, _blueColors);
}
ENGINE_DESCRIBE(ColoredObstacleAssetFinder) { ENGINE_FIELDS(_colorObstacleList); }

void ColoredObstacleAsset::SetColoredObstacles() {
  const auto colors = ColorsAsset::Current();
  auto& byColor = _colorObstacles.emplace();
  // The order must match the colour numbers of ColorsAsset, as the position here is the number
  // passed to GetName: 0 is normal, 1 red, 7 blue.
  const std::array lists{&_normalColors, &_redColors,    &_greenColors,  &_tealColors,
                         &_yellowColors, &_orangeColors, &_purpleColors, &_blueColors};
  for (int color = 0; color < std::ssize(lists); ++color) {
    if (lists[color]->empty()) continue;
    // Without a colour table the number itself is the key, so red goes under "1".
    byColor[colors ? colors->GetName(color) : std::to_string(color)] = *lists[color];
  }
}

Shared<Sprite> ColoredObstacleAsset::GetColoredObstacleLocation(const std::string& color,
                                                                int assetIndex) const {
  if (!_colorObstacles) return nullptr;
  const auto found = _colorObstacles->find(color);
  if (found == _colorObstacles->end()) return nullptr;
  const SpriteList& sprites = found->second;
  return assetIndex >= 0 && assetIndex < std::ssize(sprites) ? sprites[assetIndex] : nullptr;
}

void ColoredObstacleAssetFinder::SetUpColoredObstacleAsset() {
  _colorObstacleDict.clear();
  for (size_t index = 0; index < _colorObstacleList.size(); ++index) {
    ColoredObstacleAsset& entry = _colorObstacleList[index];
    if (!entry.AreColoredObstacleAssetsReady()) entry.SetColoredObstacles();
    // The position is stored rather than a pointer, which growth of the list could leave dangling.
    // Of two entries with the same name the later one wins.
    _colorObstacleDict[entry.GetColoredObstacleName()] = index;
  }
}

Shared<Sprite> ColoredObstacleAssetFinder::GetColoredObstacleAsset(const std::string& obstacleName,
                                                                   const std::string& color,
                                                                   int assetIndex) const {
  const auto found = _colorObstacleDict.find(obstacleName);
  // The list is public and may have shrunk since the set-up, so the stored position is checked
  // again.
  if (found == _colorObstacleDict.end() || found->second >= _colorObstacleList.size())
    return nullptr;
  return _colorObstacleList[found->second].GetColoredObstacleLocation(color, assetIndex);
}

Shared<Sprite> ColoredObstacleAssetFinder::GetAssetSprite(int obstacleIndex, int colorIndex) {
  const auto colors = ColorsAsset::Current();
  LoadColoredObstacleAssetBase(KindName(obstacleIndex), colors ? colors->GetName(colorIndex) : "");
  return _assetSprite;
}

bool ColoredObstacleAssetFinder::DoesColoredObstacleAssetExist(int obstacleIndex) const {
  return _colorObstacleDict.contains(KindName(obstacleIndex));
}

void ColoredObstacleAssetFinder::LoadColoredObstacleAssetBase(const std::string& obstacleName,
                                                              const std::string& color) {
  // A known obstacle without that colour sets the sprite to null, unlike an unknown one.
  if (_colorObstacleDict.contains(obstacleName))
    _assetSprite = GetColoredObstacleAsset(obstacleName, color, 0);
}

}  // namespace quillmoor
