#include "game/meta/poi/bubbles/PoiBubble.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/meta/poi/bubbles/PoiBubbleConfigurator.h"

namespace quillmoor {

ENGINE_DESCRIBE(PoiBubble) {
  ENGINE_FIELDS(_questIcon, _backingImage, _animator, _poiIconHideableComponent, _groupsToDisable,
                _groupsToIgnore, _poiBubbleTapAudio, _poiBubblePopUpAudio, _poiSelectDelay);
  ENGINE_METHODS(ExecutePoiBubbleAction, Show, Hide);
}

ENGINE_DESCRIBE(FloatingPoiBubble) { ENGINE_FIELDS(_useAlternativeUI, _inWorldItemUiTracker); }
ENGINE_DESCRIBE(PoiBubbleStatic) {}
ENGINE_DESCRIBE(PoiBubblePaid) {
  ENGINE_FIELDS(_poiPaidStarCount, _poiPaidDescription, _flyToTarget,
                _configurableHudAnimationAssetReference, _flyerSourceObjectGroup,
                _starsHitButtonAudio);
}
ENGINE_DESCRIBE(PoiBubbleLookExamine) {}

Task<bool> PoiBubble::SetupWithConfigurator(Shared<PoiBubbleConfigurator> configurator) {
  NotBuiltYet("rooms");
  co_return configurator != nullptr;
}

void PoiBubble::ExecuteCinematicTransitionAnimation(Action<> onTransitionCompleted) {
  if (onTransitionCompleted) onTransitionCompleted();
}

void PoiBubble::ExecutePoiBubbleAction(std::string action) {
  if (!_isHidden) OnPoiBubbleAction(action);
}

void PoiBubble::ChangeGroupsEnabledStatus(bool) { NotBuiltYet("rooms"); }
void PoiBubble::SetActiveState(bool activeState) { sceneObject->SetActive(activeState); }
bool PoiBubble::IsActive() const { return sceneObject->ActiveSelf(); }
void PoiBubble::Release() { Destroy(sceneObject); }
void PoiBubble::SwitchToAlternateUI() { NotBuiltYet("rooms"); }
void PoiBubble::SwitchToStandardUI() { _canHide = true; }
void PoiBubble::ExecuteUIOutro() {
  _canHide = false;
  NotBuiltYet("rooms");
  ExecutePoiBubbleAction(IPoiBubbleConstants::POI_BUBBLE_EXIT_ACTION);
}
float PoiBubble::GetShowAnimationLenghtDuration() const {
  NotBuiltYet("rooms");
  return 0;
}
void PoiBubble::Show() {
  if (_canHide) _isHidden = false;
}
void PoiBubble::Hide() {
  if (_canHide) _isHidden = true;
}
void PoiBubble::SetQuestSprite(Shared<Sprite>) { NotBuiltYet("rooms"); }
void PoiBubble::SetBackingSprite(Shared<Sprite>) { NotBuiltYet("rooms"); }
void PoiBubble::SetEnabled(Ref<Component> component, bool enabled) {
  if (component) component->SetEnabled(enabled);
}
void PoiBubble::OnDestroy() {}
Shared<MetaGameObjectGroupManager> PoiBubble::GroupManager() { return _metaGameObjectGroupManager; }

void FloatingPoiBubble::Init() { Place(); }
void FloatingPoiBubble::SetObjectActive(Ref<SceneObject> object, bool active) {
  if (object) object->SetActive(active);
}
void FloatingPoiBubble::LateUpdate() { Place(); }
void FloatingPoiBubble::Place() {}

void PoiBubbleStatic::Init() { NotBuiltYet("rooms"); }

Task<bool> PoiBubblePaid::SetupWithConfigurator(Shared<PoiBubbleConfigurator> configurator) {
  co_return co_await PoiBubble::SetupWithConfigurator(configurator);
}
void PoiBubblePaid::ExecuteCinematicTransitionAnimation(Action<> onTransitionCompleted) {
  NotBuiltYet("rooms");
  if (onTransitionCompleted) onTransitionCompleted();
}
void PoiBubblePaid::SetDescription(std::string, std::string) { NotBuiltYet("rooms"); }
void PoiBubblePaid::SetNumberOfStars(int) { NotBuiltYet("rooms"); }
Task<> PoiBubblePaid::ExecuteStarConsumeAnimation(Ref<RectTransform>) {
  NotBuiltYet("rooms");
  co_return;
}

Task<bool> PoiBubbleLookExamine::SetupWithConfigurator(Shared<PoiBubbleConfigurator> configurator) {
  co_return co_await PoiBubblePaid::SetupWithConfigurator(configurator);
}

}  // namespace quillmoor
