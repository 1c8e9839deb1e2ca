/*
 * Makes a counter on the HUD from a named template and passes counts, texts and positions on to
 * it. Init stores its arguments and creates the counter at once. isValid is set only at the end of
 * that, and until then updates of text, progress and blocking do nothing.
 */
#include "game/match3/legacy/presentation/UICounterController.h"

#include "engine/assets/Assets.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/counters/UICounter.h"

namespace quillmoor {

void UICounterController::Init(Shared<Sprite> sprite, Ref<Transform> follow,
                               std::string prefabName) {
  // The sprite must be stored first, because the other Init creates the counter straight away and
  // reads it there.
  tileSprite = std::move(sprite);
  Init(std::move(prefabName), follow);
}

void UICounterController::Init(std::string prefabName, Ref<Transform> follow) {
  uiCounterPrefabName = std::move(prefabName);
  followTransfom = follow;
  CreateCounter();
}

void UICounterController::CreateCounter() {
  const Ref<SceneObject> prefab = Assets::Get<SceneObject>(uiCounterPrefabName);
  const Ref<UICounter> counterTemplate = prefab ? prefab->GetComponent<UICounter>() : nullptr;
  const Ref<GameUiController> hud = ZRGame::CurrentUI();
  if (!counterTemplate || !hud) return;
  uiCounter = hud->CreateNewUICounter(counterTemplate);
  if (!uiCounter) return;
  if (followTransfom) uiCounter->SetTransformToFollow(followTransfom);
  if (tileSprite) uiCounter->SetImage(tileSprite);
  uiCounter->Init();
  // A new counter starts faded out; BlockUI(false) brings it into view.
  uiCounter->FadeOut();
  isValid = true;
}

void UICounterController::SetPosition(float x, float y, float z) {
  if (uiCounter) uiCounter->SetPosition(x, y, z);
}

void UICounterController::UpdateUICounter(const DestroyTilesPair& goal) {
  UpdateUICounter(goal.current, goal.numberRequired);
}

void UICounterController::UpdateUICounter(int current, int required) {
  if (!isValid || !uiCounter) return;
  uiCounter->SetText(fmt::format("{0}/{1}", current, required));
  // A target of 0 counts as reached and avoids a division by zero. The cast keeps the fraction: 3
  // of 4 gives "3/4" and 0.75.
  uiCounter->SetProgress(required == 0 ? 1.f : static_cast<float>(current) / required);
}

void UICounterController::UpdateUICounter(const std::string& text) {
  if (isValid && uiCounter) uiCounter->SetText(text);
}

void UICounterController::BlockUI(bool value) {
  if (!isValid || !uiCounter) return;
  // hideUi wins over the argument, so a later BlockUI(false) fades the counter out again.
  const bool blocked = value || hideUi;
  if (blocked) {
    uiCounter->FadeOut();
  } else {
    uiCounter->FadeIn();
  }
  uiCounter->isBlocked = blocked;
}

}  // namespace quillmoor
