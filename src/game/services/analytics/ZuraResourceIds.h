/*
 * Holds the resource ids as text constants, together with a test that picks out the boosts among
 * them. The constants are inline, so every source file that includes them shares one array for
 * each id. Ids are compared by their characters, so one built at run time matches as well as the
 * constant itself.
 */
#pragma once

#include <algorithm>
#include <string_view>

/// What analytics calls the player's goods.
namespace quillmoor::ZuraResourceIds {

inline constexpr char Hammer[] = "hammer";
inline constexpr char CrossHammer[] = "cross_hammer";
inline constexpr char ColorBombHammer[] = "colorbomb_hammer";
inline constexpr char DoubleButterfly[] = "double_butterfly";
inline constexpr char CharacterPowerupCharge[] = "character_pu_charge";
inline constexpr char LineClearBlast[] = "lineclear_blast";
inline constexpr char Rainbow[] = "rainbow";
inline constexpr char Coins[] = "coins";
inline constexpr char Moves[] = "moves";
inline constexpr char Lives[] = "lives";
inline constexpr char Snowflakes[] = "snowflakes";  ///< The stars.
inline constexpr char UnlimitedLives[] = "unlimited_lives";
inline constexpr char UnlimitedBoostsButterfly[] = "unlimited_boosts_doublebutterfly";
inline constexpr char EoCSpeedup[] = "eoc_speedup";
inline constexpr char StartingMoves[] = "starting_moves";
inline constexpr char PreLevelAdReward[] = "pre_level_ad_reward";
inline constexpr char OutOfLivesAdReward[] = "out_of_lives_ad_reward";
inline constexpr char RaceEventCollectible[] = "race_event_collectible";
inline constexpr char JourneyLives[] = "journey_lives";
inline constexpr char CollectibleSpawnerEvent[] = "spawner_event_collectible";
inline constexpr char PiggyBankCoins[] = "piggy_bank_coins";
inline constexpr char UnlimitedBoostsRainbow[] = "unlimited_boosts_rainbow";
inline constexpr char All[] = "all";

// The whole id must match, case included: "rainbow" is found once and gives true, while
// "unlimited_boosts_rainbow" is found nowhere and gives false. A new boost has to be added to this
// list to count as one.
inline bool IsBoostResource(std::string_view resourceId) {
  constexpr std::string_view kBoosts[] = {Hammer,         CrossHammer, ColorBombHammer,
                                          LineClearBlast, Rainbow,     DoubleButterfly};
  return std::ranges::count(kBoosts, resourceId) > 0;
}

}  // namespace quillmoor::ZuraResourceIds
