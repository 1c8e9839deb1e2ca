/*
 * Bit flags for the elements of the top HUD and for the status of one, with the operators that
 * combine and test them.
 */
#pragma once

namespace quillmoor {

/// Flags. The last two are drawn by components that observe them.
enum class HudElement {
  None = 0,
  Lives = 1,
  Coins = 2,
  Stars = 4,
  Settings = 8,
  RoomProgressionMeter = 16,
  OffMapUi = 32,
  All = -1,
};
enum class HudElementStatus { None = 0, OnScreen = 1, Interactible = 2, All = -1 };

constexpr HudElement operator|(HudElement a, HudElement b) { return HudElement(int(a) | int(b)); }
constexpr HudElement operator&(HudElement a, HudElement b) { return HudElement(int(a) & int(b)); }
constexpr HudElement operator~(HudElement a) { return HudElement(~int(a)); }
// Needs all the bits of flags: Lives | Coins (3) has Coins, but not Coins | Stars (6), as 3 & 6 is
// 2. None is in any set.
constexpr bool HasFlag(HudElement set, HudElement flags) { return (set & flags) == flags; }
constexpr bool HasFlag(HudElementStatus set, HudElementStatus flags) {
  return (int(set) & int(flags)) == int(flags);
}

}  // namespace quillmoor
