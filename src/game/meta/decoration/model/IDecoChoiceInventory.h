/*
 * Declares the store of choice states, kept apart from the choice assets so that those need not
 * change as the player progresses.
 */
#pragma once

#include "game/Game.h"
#include "game/meta/decoration/model/DecoChoice.h"

namespace quillmoor {

/// Where decoration choice states are read and written. A choice is keyed by its `uid`.
class IDecoChoiceInventory {
 public:
  virtual ~IDecoChoiceInventory() = default;

  // The caller supplies the default, as the inventory can't look up a choice's starting state from
  // a uid alone.
  virtual DecoChoiceState GetDecoChoiceState(const std::string& decoChoiceUid,
                                             DecoChoiceState defaultState) = 0;
  // DecoChoice::GetState ends up here, passing itself and its starting state.
  virtual DecoChoiceState GetDecoChoiceState(const Shared<DecoChoice>& decoChoice,
                                             DecoChoiceState defaultState) = 0;
  virtual void SetDecoChoiceState(const std::string& decoChoiceUid,
                                  DecoChoiceState decoChoiceState) = 0;
  virtual void SetDecoChoiceState(const Shared<DecoChoice>& decoChoice,
                                  DecoChoiceState decoChoiceState) = 0;
  // Override keys belong to a whole set and are keyed by the set's uid, not a choice's.
  virtual std::string GetDecoSetChoicesOverrideKey(const std::string& decoSetUid) = 0;
  virtual void SetDecoSetChoicesOverrideKey(const std::string& decoSetUid,
                                            const std::string& decoSetChoicesOverrideKey) = 0;
  virtual void RemoveDecoSetChoicesOverrideKey(const std::string& decoSetUid) = 0;
};

}  // namespace quillmoor
