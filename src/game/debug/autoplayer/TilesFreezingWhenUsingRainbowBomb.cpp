#include "game/debug/autoplayer/TilesFreezingWhenUsingRainbowBomb.h"

#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

void TilesFreezingWhenUsingRainbowBomb::Setup() {
  NotBuiltYet("effects");  // ZRDestroyEffect_BasicColorBomb::OnAbstractTilesCollectedForDestruction
}

void TilesFreezingWhenUsingRainbowBomb::TearDown() { _lifeTimes.clear(); }

void TilesFreezingWhenUsingRainbowBomb::OnTileListDestroyedByEffectCreated(const TileList& tiles) {
  if (!_isValid) return;
  for (const Ref<AbstractTile>& tile : tiles) _lifeTimes.emplace(tile, 0.f);
}

void TilesFreezingWhenUsingRainbowBomb::Update(float deltaTime) {
  std::erase_if(_lifeTimes, [](const auto& entry) { return !entry.first; });
  for (auto& [tile, lifeTime] : _lifeTimes) {
    lifeTime += deltaTime;
    if (lifeTime > kLifeTimeMaximum) _isValid = false;
  }
}

}  // namespace quillmoor
