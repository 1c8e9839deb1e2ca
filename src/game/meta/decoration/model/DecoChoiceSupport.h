#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Which criteria order decoration choices. Flags.
enum class DecoChoiceSortingTechnique {
  None = 0,
  UsePayWall = 1,
  UsePurchaseStatus = 2,
  UseStarCost = 4,
  UseName = 8,
  All = 65535
};

/// The one ordering of decoration choices that every picker uses.
class DecoChoiceSupport {
 public:
  /// Negative, 0 or positive. Absent services are taken from the service locator.
  static int CompareTo(const Shared<DecoChoice>& choice1, const Shared<DecoChoice>& choice2,
                       const Shared<DecoSet>& decoSet, DecoChoiceSortingTechnique sortingTechnique,
                       Shared<MetaDecoService> metaDecoService = nullptr,
                       Shared<LocalizationService> localizationService = nullptr);
  /// Whether every bit of the target is set in the flags.
  static bool IsValidSortingTechnique(DecoChoiceSortingTechnique flagsValue,
                                      DecoChoiceSortingTechnique targetValue);
};

}  // namespace quillmoor
