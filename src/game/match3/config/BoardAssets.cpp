/*
 * Names the fields of the board's configuration assets to the reflection system and looks entries
 * up by shake type or by index, giving null or an empty string for a missing one.
 */
#include "game/match3/config/BoardAssets.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(BoardShakeSettings) { ENGINE_FIELDS(Type, Duration, Magnitude, Frequency, Delay); }
ENGINE_DESCRIBE(AssetBoardShake) { ENGINE_FIELDS(ShakeTypes); }
ENGINE_DESCRIBE(SimpleAction) { ENGINE_FIELDS(action); }
ENGINE_DESCRIBE(AssetPossibleCombinations) { ENGINE_FIELDS(simpleActions); }
ENGINE_DESCRIBE(AssetPossibleMatchesFinder) { ENGINE_FIELDS(simpleActions); }
ENGINE_DESCRIBE(BoardPieceTypes) { ENGINE_FIELDS(boardPieceNames); }

const BoardShakeSettings* AssetBoardShake::GetSettings(ShakeType shakeType) const {
  // The first entry of a type wins, and the pointer returned aims into ShakeTypes, so it holds
  // only until that vector changes.
  const auto settings = std::ranges::find(ShakeTypes, shakeType, &BoardShakeSettings::Type);
  return settings == ShakeTypes.end() ? nullptr : &*settings;
}

std::string BoardPieceTypes::GetNameAtIndex(int index) const {
  return index >= 0 && index < std::ssize(boardPieceNames) ? boardPieceNames[index] : "";
}

}  // namespace quillmoor
