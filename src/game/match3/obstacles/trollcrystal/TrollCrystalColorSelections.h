#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The colours of one size of troll crystal.
struct TrollCrystalColors {
  ENGINE_STRUCT(TrollCrystalColors)

  int _numberOfTrollCrystals = 0;  ///< The colour count that this entry serves.
  bool _red = false, _green = false, _cyan = false, _yellow = false, _orange = false, _pink = false,
       _blue = false;

  int numberOfTrollCrystals() const { return _numberOfTrollCrystals; }
  bool red() const { return _red; }
  bool green() const { return _green; }
  bool cyan() const { return _cyan; }
  bool yellow() const { return _yellow; }
  bool orange() const { return _orange; }
  bool pink() const { return _pink; }
  bool blue() const { return _blue; }
};

/// Which tile colours a troll crystal of each size asks for, and the tint that shows each.
class TrollCrystalColorSelections : public Asset {
  ENGINE_TYPE(TrollCrystalColorSelections, Asset)

 public:
  /// The colour numbers, in the order red, green, cyan, yellow, orange, pink, blue; none when no
  /// entry serves that count.
  std::optional<std::vector<int>> GetTrollCrystalColors(int numberOfTrollCrystals) const;
  /// Every colour keeps its own tint, whichever crystal asked last; clear for an unknown one.
  Color GetTrollCrystalColorRgb(int colorType) const;

  const std::vector<TrollCrystalColors>& trollCrystalColorsList() const {
    return _trollCrystalColorsList;
  }

 private:
  std::vector<TrollCrystalColors> _trollCrystalColorsList;
};

}  // namespace quillmoor
