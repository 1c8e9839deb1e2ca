#pragma once

#include <optional>

#include "game/save/record/LiveSlots.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class ABTestData;

/// One experiment in the debug popup: its name, whether the player's variant is forced, and a
/// choice among its variants.
class ABTestDebugUI : public Component {
  ENGINE_TYPE(ABTestDebugUI, Component)

 public:
  static constexpr char kAssignAtBootup[] = "Off / Assign at bootup";

  void SetTest(Shared<ABTestData> test, const std::optional<PlayerABTestVariant>& playerVariant);
  /// None while "Off / Assign at bootup" is chosen.
  std::optional<std::string> GetPlayerVariantId() const;
  const Shared<ABTestData>& GetTest() const { return _testData; }

  Ref<Text> _testNameLabel;
  Ref<Text> _overrideLabel;  ///< Shown while the player's variant is forced.
  Ref<Dropdown> _dropdown;

 private:
  Shared<ABTestData> _testData;
  std::vector<std::string> _variantIds;  ///< In the order of the options after the first.
};

/// Lists every experiment with the player's variant, and forces others until they are cleared.
class ABTestDebugPopup : public NivoraWindowLogic {
  ENGINE_TYPE(ABTestDebugPopup, NivoraWindowLogic)

 public:
  static constexpr char kWindowId[] = "ABTestDebugPopup";

  void OnUpdateVariantsClicked();
  void OnBackPressed();

  const std::vector<Ref<ABTestDebugUI>>& Rows() const { return _allDebugUis; }

  Ref<ABTestDebugUI> _abTestDebugUi;  ///< The first row, copied for the others.

 protected:
  void Start() override;

 private:
  std::vector<Ref<ABTestDebugUI>> _allDebugUis;
};

}  // namespace quillmoor
