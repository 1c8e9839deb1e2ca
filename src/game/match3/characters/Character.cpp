/*
 * Assembles a character from an animator and an action runner, using those already among its
 * children and making the missing ones from a prefab name and a JSON script. Setup happens once;
 * after that, Animator and Actions look a missing part up again on demand. The runner starts
 * before the animator, and on destruction both controllers are told to shut down.
 */
#include "game/match3/characters/Character.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/characters/CharacterActions.h"
#include "game/match3/characters/CharacterAnimator.h"
#include "game/match3/characters/templates/CharacterTemplate.h"

namespace quillmoor {

ENGINE_DESCRIBE(Character) {
  ENGINE_FIELDS(characterName, animatorPrefabName, removeMe_Json);
  ENGINE_METHODS(ForceDestruction);
}

void Character::InitComponent(CharacterTemplate characterTemplate) {
  // Works on the by-value copy, so the caller's template struct is not the one being serialized;
  // the entries must be serialized before actionsSerialized is read.
  characterTemplate.SerializeContent();
  InitComponent(characterTemplate.model, characterTemplate.actionsSerialized.Dump());
}

void Character::InitComponent(const std::string& prefabName, const std::string& actionsJson) {
  // The flag is set before any work, so a repeated call returns at once.
  if (std::exchange(inited, true)) return;
  animController = GetComponentInChildren<CharacterAnimator>(Inactive::Include);
  // With neither a model name nor an animator below, the runner is not set up either.
  if (prefabName.empty() && !animController) return;
  if (!animController) {
    const auto animatorTemplate = Assets::Get<SceneObject>(prefabName);
    if (animatorTemplate) {
      const auto copy = Instantiate(animatorTemplate, transform);
      copy->SetName((animatorPrefabName.empty() ? sceneObject->Name() : animatorPrefabName) +
                    "_Animator");
      copy->transform->SetLocalPosition(kZero);
      copy->transform->SetLocalRotation(kNoRotation);
      animController = copy->GetComponentInChildren<CharacterAnimator>(Inactive::Include);
    }
  }
  actionsController = GetComponentInChildren<CharacterActions>(Inactive::Include);
  // The script is read only into a runner made here; one already among the children keeps the
  // actions it has.
  if (!actionsJson.empty() || actionsController) {
    if (!actionsController) {
      const auto holder = SceneObject::Create(animatorPrefabName + "_Actions");
      holder->transform->SetParent(transform, false);
      holder->transform->SetLocalPosition(kZero);
      actionsController = holder->AddComponent<CharacterActions>();
      actionsController->Deserialize(actionsJson);
    }
    // The runner can go first because its cycle waits until the animator reports its renderer as
    // initialized.
    actionsController->InitController(this);
  }
  if (animController) animController->InitController(this);
}

Ref<CharacterAnimator> Character::Animator() {
  if (!animController)
    animController = GetComponentInChildren<CharacterAnimator>(Inactive::Include);
  return animController;
}

Ref<CharacterActions> Character::Actions() {
  if (!actionsController)
    actionsController = GetComponentInChildren<CharacterActions>(Inactive::Include);
  return actionsController;
}

void Character::ForceDestruction() { Destroy(sceneObject); }

void Character::DoWhenAnimatorState(std::string animatorState, Action<> action) {
  StartRoutine(WaitForAnimatorState(std::move(animatorState), std::move(action)));
}

// The parameters are taken by value because the routine outlives the call that started it. There
// is no timeout: it polls once a frame until the state is reached or OnDestroy stops it.
Routine Character::WaitForAnimatorState(std::string animatorState, Action<> action) {
  while (true) {
    // Asked for again on each pass, so an animator that appears later is still found.
    const auto animator = Animator();
    const auto engineAnimator = animator ? animator->MyAnimator() : nullptr;
    if (engineAnimator && engineAnimator->GetCurrentStateInfo(0).IsName(animatorState)) break;
    co_await NextFrame();
  }
  if (action) action();
}

void Character::OnDestroy() {
  StopAllRoutines();
  if (animController) animController->DestroyController();
  if (actionsController) actionsController->DestroyController();
}

}  // namespace quillmoor
