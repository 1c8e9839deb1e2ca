#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/levels/document/EditorLayeredItemInfo.h"

namespace quillmoor {

/// Whether each layer counts, or each stack that is cleared to the bottom.
enum class CountBehavior { Individual, Combined };

/// One entry of a clear-layers goal.
class LayerClearPair : public Object {
  ENGINE_TYPE(LayerClearPair, Object)

 public:
  /// An entry without fliers has counted a clear.
  static inline Event<Shared<LayerClearPair>> OnRequirementChanged;

  bool isRequireAll = false;  ///< The number is that of the layers on the board.
  int numberRequired = 5;     ///< On this board.
  int current = 0;
  int totalNumberRequired = 0;  ///< On this board and the later ones.
  std::string layerName;
  CountBehavior countBehavior = CountBehavior::Combined;

  int Pending() const { return numberRequired - current; }
  Shared<Sprite> uiSprite() const;
  CollectionAnimationType collectionAnimationType() const;
  /// A copy without the total.
  Shared<LayerClearPair> Clone() const;
  /// Recounts a require-all entry from the cells of a board.
  void Initialize(const Board& board);

  /// Also reads "number", the older name of "numberRequired".
  void ReadFrom(const Json& json, ReadContext& context) override;
};

using LayerClearList = std::vector<Shared<LayerClearPair>>;

}  // namespace quillmoor
