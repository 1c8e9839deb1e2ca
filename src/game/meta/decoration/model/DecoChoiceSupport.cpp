/*
 * Compares two decoration choices by a chain of criteria picked through bit flags. CompareTo tries
 * the pay wall, the purchase state, the star cost and then the name, and the first that tells the
 * two apart decides. Without the name flag, the position in the set breaks ties.
 */
#include "game/meta/decoration/model/DecoChoiceSupport.h"

#include <algorithm>

#include "engine/text/Culture.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

namespace {

// Cuts a difference down to -1, 0 or 1: a cost of 2 against 5 gives -3, hence -1.
int Sign(int value) { return (value > 0) - (value < 0); }

// A choice outside the set gets -1 and so sorts before the one at position 0.
int PositionIn(const Shared<DecoSet>& decoSet, const Shared<DecoChoice>& choice) {
  const auto& choices = decoSet->GetDecoChoices();
  const auto found = std::find(choices.begin(), choices.end(), choice);
  return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

}  // namespace

bool DecoChoiceSupport::IsValidSortingTechnique(DecoChoiceSortingTechnique flagsValue,
                                                DecoChoiceSortingTechnique targetValue) {
  // With flags 5 (1 + 4), a target of 4 gives 5 & 4 = 4 and passes, while a target of 2 gives 0
  // and fails.
  return (int(flagsValue) & int(targetValue)) == int(targetValue);
}

int DecoChoiceSupport::CompareTo(const Shared<DecoChoice>& choice1,
                                 const Shared<DecoChoice>& choice2, const Shared<DecoSet>& decoSet,
                                 DecoChoiceSortingTechnique sortingTechnique,
                                 Shared<MetaDecoService> metaDecoService,
                                 Shared<LocalizationService> localizationService) {
  using enum DecoChoiceSortingTechnique;
  if (IsValidSortingTechnique(sortingTechnique, UsePayWall)) {
    const bool locked1 = choice1->startingState() == DecoChoiceState::Locked;
    const bool locked2 = choice2->startingState() == DecoChoiceState::Locked;
    // Choices that start out Locked go last, whatever state is stored for them now.
    if (locked1 != locked2) return locked1 ? 1 : -1;
  }
  if (IsValidSortingTechnique(sortingTechnique, UsePurchaseStatus)) {
    if (!metaDecoService) metaDecoService = Service::Get<MetaDecoService>();
    if (metaDecoService) {
      const int state1 = int(choice1->GetState(*metaDecoService));
      const int state2 = int(choice2->GetState(*metaDecoService));
      // Lower states come first, so Purchasable (3) precedes Unlocked (4).
      if (state1 != state2) return Sign(state1 - state2);
    }
  }
  if (IsValidSortingTechnique(sortingTechnique, UseStarCost) &&
      choice1->starCost != choice2->starCost)
    return Sign(choice1->starCost - choice2->starCost);
  if (IsValidSortingTechnique(sortingTechnique, UseName)) {
    if (!localizationService) localizationService = Service::Get<LocalizationService>();
    const auto name = [&](const Shared<DecoChoice>& choice) {
      return localizationService ? localizationService->Localize(choice->displayNameKey)
                                 : choice->displayNameKey;
    };
    // Returns even on a tie: equal names give 0, and the set's order isn't consulted.
    return Sign(Culture::Current().Compare(name(choice1), name(choice2)));
  }
  if (!decoSet) return 0;
  return Sign(PositionIn(decoSet, choice1) - PositionIn(decoSet, choice2));
}

}  // namespace quillmoor
