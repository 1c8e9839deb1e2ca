#pragma once

#include "game/debug/autoplayer/ISoakTest.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Checks that every tile which a colour bomb has marked is struck soon after: gone, or a layer
/// lighter.
class TilesFreezingWhenUsingRainbowBomb : public Object, public ISoakTest {
 public:
  void Setup() override;
  void TearDown() override;
  bool IsValid() const override { return _isValid; }
  std::string GetFailedDescription() const override {
    return "Tiles Freezing When Using Rainbow Bomb Not Exploding!";
  }
  void Update(float deltaTime) override;

  /// A tile that is watched already keeps its age.
  void OnTileListDestroyedByEffectCreated(const TileList& tiles);

 private:
  static constexpr float kLifeTimeMaximum = 5;

  std::map<Ref<AbstractTile>, float> _lifeTimes;
  bool _isValid = true;
};

}  // namespace quillmoor
