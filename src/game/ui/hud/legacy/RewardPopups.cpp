/*
 * Connects reward popups to the rest of the game through static events. The background popup turns
 * raised events into animator triggers, and the character popup loads a model by name and reports
 * on closing whether it was collected.
 */
#include "game/ui/hud/legacy/RewardPopups.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(BackgroundPopupWindowView) { ENGINE_FIELDS(backgroundAnimators); }

void BackgroundPopupWindowView::SetTrigger(std::string_view trigger) {
  for (const Ref<Animator>& animator : backgroundAnimators) animator->SetTrigger(trigger);
}

ENGINE_DESCRIBE(BackgroundPopUpWindowLogic) {}

void BackgroundPopUpWindowLogic::Awake() {
  const auto view = GetComponent<BackgroundPopupWindowView>();
  // Subscribed under the view, which the lambda also captures.
  ShowBackground.Add(view, [view] { view->SetTrigger("Show"); });
  HideBackground.Add(view, [view] { view->SetTrigger("Hide"); });
}

void BackgroundPopUpWindowLogic::WindowShown(Ref<Window> window) {
  Base::WindowShown(window);
  OnOpen();
}

ENGINE_DESCRIBE(CharacterProgressPopupWindowLogic) {
  ENGINE_FIELDS(characterReference, prefabName);
  ENGINE_METHODS(CollectLogic, ContinueLogic);
}

void CharacterProgressPopupWindowLogic::Update() {
  // Waits for a name, then makes a single attempt: the flag is set even if the asset is not found,
  // so the search is not repeated every update.
  if (prefabName.empty() || std::exchange(isLaunched, true)) return;
  const Ref<SceneObject> original = Assets::Find<SceneObject>(prefabName);
  if (!original) return;
  const Ref<SceneObject> model = Instantiate(original, characterReference);
  model->SetName(original->Name());
  model->SetLayerRecursively(sceneObject->Layer());
  characterAnimator = model->GetComponentInChildren<Animator>();
}

void CharacterProgressPopupWindowLogic::Close(bool collected) {
  // Set before Back, because WindowHidden reads it.
  isCollect = collected;
  WindowManager::Instance()->Back();
}

void CharacterProgressPopupWindowLogic::WindowShown(Ref<Window> window) {
  Base::WindowShown(window);
  OnOpen();
}

void CharacterProgressPopupWindowLogic::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
  // Reading also resets the flag, so a later closing that skips CollectLogic reports false.
  OnClose(std::exchange(isCollect, false));
}

ENGINE_DESCRIBE(BundlePromotionPopupWindowLogic) { ENGINE_METHODS(ClosePopup); }

void BundlePromotionPopupWindowLogic::ClosePopup() {
  WindowManager::Instance()->ClosePopup(window->windowId);
}

}  // namespace quillmoor
