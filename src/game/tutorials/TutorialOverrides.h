#pragma once

#include "game/config/abtest/ABTestData.h"

namespace quillmoor {

class TutorialTrigger;

/// Changes one tutorial trigger, when the replacement is of the same kind; it may take a new id.
class TutorialABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(TutorialABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string triggerIdToOverride;
  Shared<TutorialTrigger> triggerOverride;
};

}  // namespace quillmoor
