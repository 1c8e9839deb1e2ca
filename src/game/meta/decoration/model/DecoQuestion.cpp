/*
 * Searches a spot's list of choices by identifier and picks the one it falls back on.
 */
#include "game/meta/decoration/model/DecoQuestion.h"

#include "engine/reflect/Describe.h"
#include "game/meta/decoration/model/DecoChoice.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoQuestion) {
  ENGINE_FIELDS(decoStartedEventName, decoEventName, decoSavedEventName, anchorLocation,
                _defaultToFirstDecoChoice, _decoChoices, zuraItemStandardNaming, audioKey);
}

bool DecoQuestion::HasDecoChoiceForId(std::string_view decoChoiceId) const {
  return GetDecoChoiceForId(decoChoiceId) != nullptr;
}

Shared<DecoChoice> DecoQuestion::GetDecoChoiceForId(std::string_view decoChoiceId) const {
  // Empty entries are passed over, and of two choices with the same identifier the earlier wins.
  for (const auto& choice : _decoChoices)
    if (choice && choice->decoChoiceIdentifier == decoChoiceId) return choice;
  return nullptr;
}

Shared<DecoChoice> DecoQuestion::GetDefaultDecoChoice() const {
  if (!_defaultToFirstDecoChoice || _decoChoices.empty()) return nullptr;
  // Unlike the search above, this hands out the first entry as it is, even when it is null.
  return _decoChoices.front();
}

}  // namespace quillmoor
