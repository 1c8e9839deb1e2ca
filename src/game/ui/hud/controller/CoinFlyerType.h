#pragma once

#include "game/Game.h"

namespace quillmoor {

class EndGameConfig;

/// What a flight of coins to the end-of-level counter pays for.
enum class CoinFlyerType {
  EndGameNormal,
  EndGameHard,
  EndGameSuperHard,
  Directional,
  Bomb,
  CrystalBomb,
  ColorBomb
};

/// Nothing for a kind of tile that pays no coins.
std::optional<CoinFlyerType> CoinFlyerTypeOf(int tileType);
/// That of the running level's announced difficulty.
CoinFlyerType LevelRewardFlyerType();
/// Before any live event has changed it.
int GetCoinAmount(CoinFlyerType kind);

}  // namespace quillmoor
