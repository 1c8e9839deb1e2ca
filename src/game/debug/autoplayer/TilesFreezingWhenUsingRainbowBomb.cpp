/*
 * Keeps the time since a colour bomb marked each tile, and fails once one has waited too long.
 * Bomb events add and remove tiles, and the frame update ages the rest. Setup and TearDown must be
 * paired, as the events are static.
 */
#include "game/debug/autoplayer/TilesFreezingWhenUsingRainbowBomb.h"

#include "game/match3/effects/rainbow/ZRDestroyEffect_BasicColorBomb.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

void TilesFreezingWhenUsingRainbowBomb::Setup() {
  ZRDestroyEffect_BasicColorBomb::OnAbstractTilesCollectedForDestruction.Add(
      this, [this](Ref<DestroyEffect>, const TileList& tiles) {
        OnTileListDestroyedByEffectCreated(tiles);
      });
  // A layered tile, such as ice, outlives the strike that only took a layer: the bomb let go of it.
  ZRDestroyEffect_BasicColorBomb::OnTileDestroyedByBomb.Add(
      this, [this](Ref<AbstractTile> tile, Ref<AbstractTile>) { _lifeTimes.erase(tile); });
}

void TilesFreezingWhenUsingRainbowBomb::TearDown() {
  RemoveAll(this, ZRDestroyEffect_BasicColorBomb::OnAbstractTilesCollectedForDestruction,
            ZRDestroyEffect_BasicColorBomb::OnTileDestroyedByBomb);
  _lifeTimes.clear();
}

void TilesFreezingWhenUsingRainbowBomb::OnTileListDestroyedByEffectCreated(const TileList& tiles) {
  if (!_isValid) return;
  for (const Ref<AbstractTile>& tile : tiles) _lifeTimes.emplace(tile, 0.f);
}

void TilesFreezingWhenUsingRainbowBomb::Update(float deltaTime) {
  // Destroyed tiles read as null and are dropped before ageing, so they cannot fail the test.
  std::erase_if(_lifeTimes, [](const auto& entry) { return !entry.first; });
  for (auto& [tile, lifeTime] : _lifeTimes) {
    lifeTime += deltaTime;
    // Exactly 5 still passes, and nothing sets the flag back.
    if (lifeTime > kLifeTimeMaximum) _isValid = false;
  }
}

}  // namespace quillmoor
