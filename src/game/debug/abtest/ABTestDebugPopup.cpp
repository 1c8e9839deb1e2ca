/*
 * Shows a row for each A/B test with a drop-down of its variants and passes changed choices to the
 * service. Start fills the rows, and the update button goes through them, saves the game and then
 * leaves the same way as the back button. In each drop-down, entry 0 stands for no chosen variant,
 * so entry n belongs to _variantIds[n - 1].
 */
#include "game/debug/abtest/ABTestDebugPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/graphics/Text.h"
#include "game/config/abtest/ABTestData.h"
#include "game/config/abtest/ABTestService.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(ABTestDebugUI) { ENGINE_FIELDS(_testNameLabel, _overrideLabel, _dropdown); }
ENGINE_DESCRIBE(ABTestDebugPopup) {
  ENGINE_FIELDS(_abTestDebugUi);
  ENGINE_METHODS(OnUpdateVariantsClicked, OnBackPressed);
}

void ABTestDebugUI::SetTest(Shared<ABTestData> test,
                            const std::optional<PlayerABTestVariant>& playerVariant) {
  _testData = std::move(test);
  if (_testNameLabel) _testNameLabel->SetText(_testData->zuraId);
  _variantIds.clear();
  std::vector<std::string> options = {kAssignAtBootup};
  if (_overrideLabel)
    _overrideLabel->sceneObject->SetActive(playerVariant && playerVariant->isForcedOverride);
  int selected = 0;
  for (const auto& variant : _testData->variantData) {
    // A null variant is left out of both lists, which keeps their positions in step.
    if (!variant) continue;
    options.push_back(variant->zuraId);
    _variantIds.push_back(variant->zuraId);
    if (playerVariant && variant->zuraId == playerVariant->id)
      selected = static_cast<int>(options.size()) - 1;
  }
  _dropdown->SetOptions(std::move(options));
  _dropdown->SetValueWithoutNotify(selected);
}

std::optional<std::string> ABTestDebugUI::GetPlayerVariantId() const {
  const int value = _dropdown->GetValue();
  // Entry 0 and anything out of range mean no variant; entry 2 gives _variantIds[1].
  if (value <= 0 || value > static_cast<int>(_variantIds.size())) return std::nullopt;
  return _variantIds[value - 1];
}

void ABTestDebugPopup::Start() {
  const auto service = Service::Get<ABTestService>();
  if (!service || !_abTestDebugUi) return;
  const auto& tests = service->abTests();
  if (tests.empty()) _abTestDebugUi->sceneObject->SetActive(false);
  for (size_t i = 0; i < tests.size(); ++i) {
    // The row in the scene serves the first test and is the template for the others. A clone is
    // made after that row was filled, so SetTest has to replace all its contents.
    Ref<ABTestDebugUI> row = _abTestDebugUi;
    if (i > 0) {
      row = Instantiate(_abTestDebugUi, _abTestDebugUi->transform->Parent(), false);
      row->transform->SetLocalScale(kOne);
    }
    row->SetTest(tests[i], service->GetPlayerVariantForTest(*tests[i]));
    _allDebugUis.push_back(row);
  }
}

void ABTestDebugPopup::OnUpdateVariantsClicked() {
  if (const auto service = Service::Get<ABTestService>()) {
    for (const Ref<ABTestDebugUI>& row : _allDebugUis) {
      const auto& test = row->GetTest();
      if (!test) continue;
      const std::optional<std::string> selected = row->GetPlayerVariantId();
      const auto playerVariant = service->GetPlayerVariantForTest(*test);
      // An empty selection never equals an id, so going back to entry 0 is passed on as nullopt
      // and not skipped.
      if (playerVariant && selected == playerVariant->id) continue;
      service->OverridePlayerABTestVariant(*test, selected);
    }
  }
  if (GameManager::IsInstanceValid()) GameManager::Instance()->SaveGame(false);
  OnBackPressed();
}

void ABTestDebugPopup::OnBackPressed() {
  // The manager is tested first because its instance is read only when valid. Only a manager whose
  // game has not started leads to the front end.
  if (!Match3Manager::IsInstanceValid() ||
      Match3Manager::Instance()->logic->isMatch3EngineGameStarted) {
    WindowManager::Instance()->Back(false, NavigationActionPriority::ExecuteWhenReady);
  } else {
    KelvaneUtils::ReturnToFrontEnd();
  }
}

}  // namespace quillmoor
