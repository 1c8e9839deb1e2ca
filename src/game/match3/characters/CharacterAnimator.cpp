/*
 * Builds a character's model from its prefab and hands the model's anchors to the animator for
 * other code to attach things to. InitController calls the base class first, creates the model,
 * then fills in just those anchors that are still unset. A follower component on the model's root
 * can then track the world position of whatever the model hangs from.
 */
#include "game/match3/characters/CharacterAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/characters/Character.h"

namespace quillmoor {

ENGINE_DESCRIBE(CharacterAnimator) {
  ENGINE_FIELDS(rendererPrefab, rendererBundle, UITransform, characterTranform, spawnTransform,
                sizeOnBoard);
}
ENGINE_DESCRIBE(RootInformation) {
  ENGINE_FIELDS(absoluteParentPosition, uiTransform, characterTransform, spawnTransform);
}
ENGINE_DESCRIBE(AbsoluteParentPosition) { ENGINE_FIELDS(parent, offset); }

void CharacterAnimator::InitController(Ref<quillmoor::Character> owner) {
  CharacterController::InitController(owner);
  if (rendererPrefab.empty()) {
    // With no prefab there is no model to wait for, so the ready flag goes up before the custom
    // hook runs. On the prefab path this method leaves the flag alone.
    wasRendererInitializated = true;
    InitCustomRenderer();
    return;
  }
  const auto model = Assets::Get<SceneObject>(rendererPrefab);
  if (!model) return;
  modelGo = Instantiate(model, transform);
  modelGo->SetName(rendererPrefab);
  modelGo->transform->SetLocalPosition(model->transform->LocalPosition());
  modelGo->transform->SetLocalScale(model->transform->LocalScale());
  modelGo->transform->SetLocalRotation(model->transform->LocalRotation());
  rootInformation = modelGo->GetComponent<RootInformation>();
  if (rootInformation) {
    rootInformation->InitComponent();
    if (!UITransform) UITransform = rootInformation->GetUITransform();
    if (!characterTranform) characterTranform = rootInformation->GetCharacterTransform();
    if (!spawnTransform) spawnTransform = rootInformation->GetSpawnTransform();
  } else {
    Log::Error("The model {} of a board character has no RootInformation", rendererPrefab);
  }
  InitCustomRenderer();
}

Ref<engine::Animator> CharacterAnimator::MyAnimator() {
  // Inactive children are searched too, and a search that finds nothing is repeated on the next
  // call.
  if (!myAnimator) myAnimator = GetComponentInChildren<engine::Animator>(Inactive::Include);
  return myAnimator;
}

Value CharacterAnimator::TemporalData(std::string_view key) {
  const auto owner = MyCharacter();
  const auto runner = owner ? owner->Actions() : nullptr;
  return runner ? runner->GetTemporalData(key) : Value();
}

void RootInformation::InitComponent() {
  if (absoluteParentPosition && transform->Parent())
    absoluteParentPosition->SetParent(transform->Parent());
}

void AbsoluteParentPosition::LateUpdate() {
  // The offset is added along world axes: a parent at (2, 3, 0) with offset (0, 1, 0) gives (2, 4,
  // 0), however the parent is turned.
  if (parent) transform->SetPosition(parent->Position() + offset);
}

}  // namespace quillmoor
