/*
 * Turns a crystal's colour count into the tile colour numbers it asks for, and a colour number
 * back into its tint. One table ties each colour's name to its flag and its tint; both lookups
 * walk it and resolve the names through the current ColorsAsset on each call, so no numbers are
 * kept between calls.
 */
#include "game/match3/obstacles/trollcrystal/TrollCrystalColorSelections.h"

#include "engine/reflect/Describe.h"
#include "game/match3/tiles/ColorsAsset.h"

namespace quillmoor {
namespace {

struct Tint {
  const char* name;
  bool TrollCrystalColors::* flag;
  Color color;
};

// Orange and pink show in red's tint.
constexpr std::array kTints{
    Tint{"Red", &TrollCrystalColors::_red, {1, 0, 0, 1}},
    Tint{"Green", &TrollCrystalColors::_green, {0, 1, 0, 1}},
    Tint{"Cyan", &TrollCrystalColors::_cyan, {0, 1, 1, 1}},
    Tint{"Yellow", &TrollCrystalColors::_yellow, {1, 1, 0, 1}},
    Tint{"Orange", &TrollCrystalColors::_orange, {1, 0, 0, 1}},
    Tint{"Pink", &TrollCrystalColors::_pink, {1, 0, 0, 1}},
    Tint{"Blue", &TrollCrystalColors::_blue, {0, 0, 1, 1}},
};

// Gives -1 when no ColorsAsset is current; GetTrollCrystalColors leaves negative numbers out of
// its list.
int ColorNumber(const char* name) {
  const auto colors = ColorsAsset::Current();
  return colors ? colors->GetIndex(name) : -1;
}

}  // namespace

ENGINE_DESCRIBE(TrollCrystalColors) {
  ENGINE_FIELDS(_numberOfTrollCrystals, _red, _green, _cyan, _yellow, _orange, _pink, _blue);
}
ENGINE_DESCRIBE(TrollCrystalColorSelections) { ENGINE_FIELDS(_trollCrystalColorsList); }

std::optional<std::vector<int>> TrollCrystalColorSelections::GetTrollCrystalColors(
    int numberOfTrollCrystals) const {
  // The first entry with the count wins, so a later duplicate is not read.
  const auto entry = std::ranges::find(_trollCrystalColorsList, numberOfTrollCrystals,
                                       &TrollCrystalColors::_numberOfTrollCrystals);
  if (entry == _trollCrystalColorsList.end()) return std::nullopt;
  std::vector<int> colors;
  for (const Tint& tint : kTints) {
    if (!((*entry).*tint.flag)) continue;
    if (const int number = ColorNumber(tint.name); number >= 0) colors.push_back(number);
  }
  // An entry with no flag set gives an empty list, which callers can tell from the nullopt of a
  // missing entry.
  return colors;
}

Color TrollCrystalColorSelections::GetTrollCrystalColorRgb(int colorType) const {
  for (const Tint& tint : kTints) {
    if (ColorNumber(tint.name) == colorType) return tint.color;
  }
  return {0, 0, 0, 0};
}

}  // namespace quillmoor
