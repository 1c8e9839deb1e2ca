/*
 * Implements an entry of a clear-layers goal: its stored form, the lookup of its picture and
 * animation by layer name, and the recount of a require-all entry. An unknown layer name gives no
 * picture and no animation.
 */
#include "game/match3/levels/goals/layers/LayerClearPair.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/pieces/DynamicLayeredBoardPiece.h"

namespace quillmoor {

ENGINE_DESCRIBE(LayerClearPair) {
  ENGINE_FIELDS(isRequireAll, numberRequired, current, layerName);
  type.Property(
      "countBehavior", [](Self& entry) { return Json(EnumName(entry.countBehavior)); },
      [](Self& entry, const Json& stored) {
        // Accepts the name or the enum's number as text; anything else is read as Individual.
        const bool isCombined = stored.ToString() == "Combined" || stored.ToString() == "1";
        entry.countBehavior = isCombined ? CountBehavior::Combined : CountBehavior::Individual;
      });
}

void LayerClearPair::ReadFrom(const Json& json, ReadContext& context) {
  // Serves as a fallback, since numberRequired is read afterwards and replaces it.
  if (const Json* number = json.Find("number")) numberRequired = number->AsInt();
  Base::ReadFrom(json, context);
}

Shared<Sprite> LayerClearPair::uiSprite() const {
  const LayeredItemInfo* kind = EditorLayeredItemInfo::GetLayeredInfoByName(layerName);
  return kind ? kind->ObjectiveSprite : nullptr;
}

CollectionAnimationType LayerClearPair::collectionAnimationType() const {
  const LayeredItemInfo* kind = EditorLayeredItemInfo::GetLayeredInfoByName(layerName);
  return kind ? kind->collectionAnimationType : CollectionAnimationType::None;
}

Shared<LayerClearPair> LayerClearPair::Clone() const {
  const auto clone = MakeShared<LayerClearPair>(*this);
  // The goal that receives the clone adds up the total itself.
  clone->totalNumberRequired = 0;
  return clone;
}

// Starts from 0, so recounting an unchanged board gives the same number. Two matching stacks of 3
// layers count as 2 when Combined and as 6 when Individual. The total is left alone.
void LayerClearPair::Initialize(const Board& board) {
  if (!isRequireAll) return;
  numberRequired = 0;
  for (const auto& piece :
       board.GetComponentsInChildren<DynamicLayeredBoardPiece>(Inactive::Include)) {
    for (const LayerData& layer : piece->Layers.Layers) {
      if (layer.Name == layerName)
        numberRequired += countBehavior == CountBehavior::Combined ? 1 : layer.NumberOfLayers;
    }
  }
}

}  // namespace quillmoor
