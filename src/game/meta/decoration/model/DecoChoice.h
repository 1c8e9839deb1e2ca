#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"
#include "game/meta/world/MetaGameDataContainer.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class IDecoChoiceInventory;

/// How far the player owns a decoration choice. Stored states only rise, so the order matters.
enum class DecoChoiceState { Locked = 1, Unavailable = 2, Purchasable = 3, Unlocked = 4, Seen = 5 };

/// The pickers whose bubbles a choice can give its own look.
enum class DecoChoiceSkinType {
  StoryMode = 0,
  VastmarkEstateRedeco = 1,
  VastmarkEstateStoreFront = 2
};

/// One of the looks that a decoration spot can be given. Its `uid` keys the stored state.
class DecoChoice : public MetaGameDataContainer {
  ENGINE_TYPE(DecoChoice, MetaGameDataContainer)

 public:
  bool isFree() const { return starCost == 0; }
  DecoChoiceState startingState() const { return _startingState; }
  /// The state as `inventory` sees it, with the starting state while it knows none.
  DecoChoiceState GetState(IDecoChoiceInventory& inventory) const;
  DecoChoiceState GetState(const Shared<IDecoChoiceInventory>& inventory) const;

  /// Its id within its question: the context of the question's pick event.
  std::string decoChoiceIdentifier;
  AssetReferenceQuillmoorSprite spriteReference;
  AssetReferenceGameObjectQuillmoor prefabReference;  ///< Placed at the spot when shown.
  int starCost = 0;
  std::string displayNameKey;
  std::string sourceDecoSetUid;  ///< Empty for the story's choices.
  OrderedMap<DecoChoiceSkinType, AssetReferenceDecoChoiceSkin> skinDictionary;
  /// Written by a live event that offers the choice as a prize; kept as its source when unlocked.
  std::string stagedObtainInfo;

 private:
  DecoChoiceState _startingState = DecoChoiceState::Unlocked;
};

}  // namespace quillmoor
