/*
 * Maps special tiles and level difficulty to kinds of coin flight, and each kind to the amount it
 * pays. The first two functions choose a kind, which GetCoinAmount then looks up in the
 * end-of-game configuration.
 */
#include "game/ui/hud/controller/CoinFlyerType.h"

#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/LevelConfigs.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

std::optional<CoinFlyerType> CoinFlyerTypeOf(int tileType) {
  switch (tileType) {
    case TileTypeAsset::BOMB:
      return CoinFlyerType::Bomb;
    case TileTypeAsset::COLORBOMB:
      return CoinFlyerType::ColorBomb;
    // Both directions pay as one kind.
    case TileTypeAsset::DIRECTIONAL_HOR:
    case TileTypeAsset::DIRECTIONAL_VER:
      return CoinFlyerType::Directional;
    case TileTypeAsset::CRYSTALBOMB:
      return CoinFlyerType::CrystalBomb;
    default:
      return std::nullopt;
  }
}

// A missing level and any category other than Hard or SuperHard count as normal.
CoinFlyerType LevelRewardFlyerType() {
  const Shared<LevelInfo> level = BlackBoard::Instance()->levelInfo();
  switch (level ? level->messagedDifficultyCategory : MessagedDifficultyCategory::None) {
    case MessagedDifficultyCategory::Hard:
      return CoinFlyerType::EndGameHard;
    case MessagedDifficultyCategory::SuperHard:
      return CoinFlyerType::EndGameSuperHard;
    default:
      return CoinFlyerType::EndGameNormal;
  }
}

// Needs a Match3Manager with its endGameConfig set, as neither is tested.
int GetCoinAmount(CoinFlyerType kind) {
  const EndGameConfig& config = *Match3Manager::Instance()->endGameConfig;
  switch (kind) {
    case CoinFlyerType::EndGameNormal:
      return config.NormalLevelRewardAmount;
    case CoinFlyerType::EndGameHard:
      return config.HardLevelRewardAmount;
    case CoinFlyerType::EndGameSuperHard:
      return config.SuperHardLevelRewardAmount;
    case CoinFlyerType::Directional:
      return config.DirectionalCoinAmount;
    case CoinFlyerType::Bomb:
      return config.BombCoinAmount;
    case CoinFlyerType::CrystalBomb:
      return config.CrystalBombCoinAmount;
    case CoinFlyerType::ColorBomb:
      return config.ColorBombCoinAmount;
  }
  // Reached only by a value outside the enumeration. With no default above, a compiler can warn
  // when a new kind is not handled.
  return 0;
}

}  // namespace quillmoor
