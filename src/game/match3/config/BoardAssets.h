#pragma once

#include "game/Game.h"

namespace quillmoor {

enum class ShakeType { NONE, LIGHT, MEDIUM, HEAVY, LINE };

struct BoardShakeSettings {
  ENGINE_STRUCT(BoardShakeSettings)

  ShakeType Type = ShakeType::NONE;
  float Duration = 0;
  float Magnitude = 0;
  float Frequency = 0;
  float Delay = 0;
};

/// How the board's camera shakes for each kind of blow.
class AssetBoardShake : public Asset {
  ENGINE_TYPE(AssetBoardShake, Asset)

 public:
  std::vector<BoardShakeSettings> ShakeTypes;

  /// Null when the asset has none of that type.
  const BoardShakeSettings* GetSettings(ShakeType shakeType) const;
};

/// One entry of an ordered list of strategy classes.
struct SimpleAction {
  ENGINE_STRUCT(SimpleAction)

  std::string action;  ///< The class's name.
};

/// The checkers that decide which power piece a match makes; the first that answers wins.
class AssetPossibleCombinations : public Asset {
  ENGINE_TYPE(AssetPossibleCombinations, Asset)

 public:
  std::vector<SimpleAction> simpleActions;
};

/// The finders of possible moves, in the order they are asked.
class AssetPossibleMatchesFinder : public Asset {
  ENGINE_TYPE(AssetPossibleMatchesFinder, Asset)

 public:
  std::vector<SimpleAction> simpleActions;
};

/// The names of the layers and behaviours of cells, which configuration refers to by number.
class BoardPieceTypes : public Asset {
  ENGINE_TYPE(BoardPieceTypes, Asset)

 public:
  std::vector<std::string> boardPieceNames;

  std::vector<std::string> GetBoardPieceNames() const { return boardPieceNames; }
  /// Empty for a number without a name.
  std::string GetNameAtIndex(int index) const;
};

}  // namespace quillmoor
