/*
 * Loads a marker's sprites from its configurator, switches its looks through animator triggers
 * and, for the paid kind, flies stars into it before calling back. Setup starts in the most
 * derived class: the look-examine kind swaps the icon reference, the paid kind awaits the base and
 * then fills in text and price. The configurator kept by the base is read again for the number of
 * flyers and, on destruction, to release the sprites. One flag drops actions while the bubble is
 * hidden, and another makes Show and Hide do nothing during the outro.
 */
#include "game/meta/poi/bubbles/PoiBubble.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/audio/AudioManager.h"
#include "game/economy/counters/CurrencyCounters.h"
#include "game/economy/flights/HudPrizeAnimation.h"
#include "game/meta/poi/PoiBuilder.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/poi/bubbles/PoiBubbleConfigurator.h"
#include "game/meta/quests/data/CollectibleQuestItemData.h"
#include "game/meta/quests/items/CollectibleQuestItem.h"
#include "game/meta/quests/items/QuestItemManager.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/presentation/InWorldItemUITracker.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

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

namespace {

// Multiplies channel by channel, alpha included: (1, 0.5, 0, 1) times (0.5, 0.5, 1, 1) gives (0.5,
// 0.25, 0, 1). White leaves a colour as it is.
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// The centre of a rectangle, scaled and placed as it is in the world.
Vec3 CentreInWorld(const RectTransform& rectangle) {
  // The local rectangle need not start at the origin, so its own offset counts. With x -50, width
  // 200, a scale of 2 and a position of 10, the centre is at 50 locally and at 110 in the world.
  // Rotation is not applied.
  const Rect local = rectangle.LocalRect();
  const Vec3 centre{local.x + local.width / 2, local.y + local.height / 2, 0};
  return centre * rectangle.LossyScale() + rectangle.Position();
}

}  // namespace

// The base.

Shared<MetaGameObjectGroupManager> PoiBubble::GroupManager() {
  // Looked up on first use and then kept. A failed lookup leaves the field null, so the next call
  // tries again.
  if (!_metaGameObjectGroupManager)
    _metaGameObjectGroupManager = Service::Get<MetaGameObjectGroupManager>();
  return _metaGameObjectGroupManager;
}

Task<bool> PoiBubble::SetupWithConfigurator(Shared<PoiBubbleConfigurator> configurator) {
  if (!configurator) co_return false;
  // Kept before the first load, so that OnDestroy finds the references to release however the
  // loads turn out.
  _configurator = configurator;
  // Both images stay off while the sprites load, which can take several frames, and come back
  // together below. A load that yields nothing leaves the image with the sprite it had.
  SetEnabled(_questIcon, false);
  SetEnabled(_backingImage, false);
  if (_questIcon && configurator->iconReference) {
    if (const auto sprite = co_await configurator->iconReference.LoadAssetAsync().AsTask())
      SetQuestSprite(sprite);
    // The template's colour is remembered once, so a second setup multiplies the original and not
    // the last result. A channel of 1 with a multiplier of 0.5 gives 0.5 each time, where
    // compounding would give 0.25.
    if (!_initialIconColor) _initialIconColor = _questIcon->color;
    _questIcon->color = Multiply(*_initialIconColor, configurator->iconColorMultiplier);
  }
  if (_backingImage && configurator->backingReference) {
    if (const auto sprite = co_await configurator->backingReference.LoadAssetAsync().AsTask())
      SetBackingSprite(sprite);
  }
  SetEnabled(_questIcon, true);
  SetEnabled(_backingImage, true);
  AudioManager::Play(_poiBubblePopUpAudio);
  co_return true;
}

void PoiBubble::ExecuteCinematicTransitionAnimation(Action<> onTransitionCompleted) {
  // With no transition to play, the callback runs at once, so callers can wait for it on each kind
  // of bubble. The paid bubble overrides this with its star flight.
  if (onTransitionCompleted) onTransitionCompleted();
}

void PoiBubble::ExecutePoiBubbleAction(std::string action) {
  // Hide sets the flag as soon as it triggers its animation, so a tap that lands while the bubble
  // is still fading out is dropped.
  if (!_isHidden) OnPoiBubbleAction(action);
}

void PoiBubble::ChangeGroupsEnabledStatus(bool isEnabled) {
  const auto groups = GroupManager();
  if (!groups) return;
  for (const auto& hideable :
       groups->GetItemsInGroups<IHideable>(_groupsToDisable, _groupsToIgnore)) {
    // The bubble's own icon component is passed over, even if it belongs to one of the groups, so
    // that changing the surroundings does not change the bubble too.
    if (!hideable || hideable == Ref<IHideable>(_poiIconHideableComponent)) continue;
    isEnabled ? hideable->Show() : hideable->Hide();
  }
}

void PoiBubble::SetActiveState(bool activeState) { sceneObject->SetActive(activeState); }

bool PoiBubble::IsActive() const { return sceneObject->ActiveSelf(); }

void PoiBubble::Release() { Destroy(sceneObject); }

void PoiBubble::SwitchToAlternateUI() {
  if (_animator) _animator->SetTrigger(SHOW_ALTERNATIVE_UI);
  AudioManager::Play(_poiBubbleTapAudio);
}

void PoiBubble::SwitchToStandardUI() {
  _canHide = true;
  if (_animator) _animator->SetTrigger(SHOW_STANDARD_UI);
}

void PoiBubble::ExecuteUIOutro() {
  // From here on Show and Hide return early, so neither can set a trigger that would cut into the
  // outro. SwitchToStandardUI lifts this again.
  _canHide = false;
  if (_animator) _animator->SetTrigger(EXECUTE_OUTRO);
}

float PoiBubble::GetShowAnimationLenghtDuration() const {
  // The seconds of the clip on show, which the purchase popup waits out.
  return _animator ? _animator->GetCurrentStateInfo(0).length : 0;
}

void PoiBubble::Show() {
  if (!_canHide) return;
  _isHidden = false;
  if (_animator) _animator->SetTrigger(SHOW);
}

void PoiBubble::Hide() {
  if (!_canHide) return;
  if (_animator) _animator->SetTrigger(HIDE);
  _isHidden = true;
}

void PoiBubble::SetQuestSprite(Shared<Sprite> sprite) {
  if (_questIcon) _questIcon->sprite = std::move(sprite);
}

void PoiBubble::SetBackingSprite(Shared<Sprite> sprite) {
  if (_backingImage) _backingImage->sprite = std::move(sprite);
}

void PoiBubble::SetEnabled(Ref<Component> component, bool enabled) {
  if (component) component->SetEnabled(enabled);
}

void PoiBubble::OnDestroy() {
  // Without a configurator no setup got as far as loading, so there is nothing to give back.
  // Otherwise each reference that is set is released.
  if (!_configurator) return;
  if (_configurator->iconReference) _configurator->iconReference.ReleaseAsset();
  if (_configurator->backingReference) _configurator->backingReference.ReleaseAsset();
}

// Floating over the trigger.

void FloatingPoiBubble::Init() {
  if (!_inWorldItemUiTracker) return;
  // The configuration goes in before the update, so that the first position is already worked out
  // with it.
  _inWorldItemUiTracker->trackerPositionConfiguration = poiBubbleToScreenPositionConfiguration;
  _inWorldItemUiTracker->UpdatePosition();
}

// Hanging under the trigger.

void PoiBubbleStatic::Init() {
  const auto trigger = sourceTrigger();
  if (!trigger) return;
  transform->SetParent(trigger->transform, false);
  // Set after the parenting, so the scale is relative to the trigger: the bubble takes on the
  // trigger's size, whatever scale its template had.
  transform->SetLocalScale(kOne);
}

// With a price.

Task<bool> PoiBubblePaid::SetupWithConfigurator(Shared<PoiBubbleConfigurator> configurator) {
  // The base returns false for a null configurator, so below this line it can be read without
  // another check.
  if (!co_await PoiBubble::SetupWithConfigurator(configurator)) co_return false;
  SetDescription(configurator->message, configurator->localizationKey);
  SetNumberOfStars(configurator->cost);
  co_return true;
}

void PoiBubblePaid::SetDescription(std::string description, std::string localizationKey) {
  if (!_poiPaidDescription) return;
  const auto localization = Service::Get<LocalizationService>();
  // The plain description also stands in when there is a key but no localization service.
  _poiPaidDescription->SetText(localization && !localizationKey.empty()
                                   ? localization->Localize(localizationKey)
                                   : description);
}

void PoiBubblePaid::SetNumberOfStars(int stars) {
  if (_poiPaidStarCount) _poiPaidStarCount->SetText(std::to_string(stars));
}

void PoiBubblePaid::ExecuteCinematicTransitionAnimation(Action<> onTransitionCompleted) {
  // Held in a field because the flight goes on after this method has returned.
  _onTransitionCompletedCallback = std::move(onTransitionCompleted);
  if (!_flyerGroupManager) _flyerGroupManager = Service::Get<MetaGameObjectGroupManager>();
  if (_flyerGroupManager && _configurableHudAnimationAssetReference) {
    const auto counters =
        _flyerGroupManager->GetItemsInGroups<StarsUIController>(_flyerSourceObjectGroup, {}, true);
    // Only the first counter found serves as the start of the flight. After the return the flight
    // makes the callback; the line at the end covers the cases where none can start.
    if (!counters.empty()) {
      ExecuteStarConsumeAnimation(counters.front()->hudAnimationTarget().As<RectTransform>());
      return;
    }
  }
  // Taken out of the field before the call, so that a callback which starts another transition can
  // store its own.
  if (const auto callback = std::move(_onTransitionCompletedCallback)) callback();
}

// Spawns the flyer object at the counter, aims it at the bubble and waits for its completion
// event. A missing source, flyer or animation skips the flight and an exception is logged; in
// these cases the callback at the end still runs, so the purchase is not left waiting.
Task<> PoiBubblePaid::ExecuteStarConsumeAnimation(Ref<RectTransform> source) {
  // Declared outside the try block so that the clean-up below it can destroy the flyer after an
  // exception as well.
  Ref<SceneObject> flyer;
  try {
    if (source) flyer = co_await _configurableHudAnimationAssetReference.InstantiateAsync(source);
    const auto animation = flyer ? flyer->GetComponent<ConfigurableHudAnimation>() : nullptr;
    if (animation && _flyToTarget) {
      AudioManager::Play(_starsHitButtonAudio);
      // From the bubbles' camera into the window canvas's world, where the flyers live.
      const auto controller = MetaGameController::Find();
      const auto poiCamera =
          controller && controller->poiBuilder ? controller->poiBuilder->poiCamera() : nullptr;
      const auto windows = WindowManager::Instance();
      const auto canvasCamera = windows ? windows->canvasCamera : nullptr;
      Vec3 destination = CentreInWorld(*_flyToTarget);
      if (poiCamera && canvasCamera) {
        const Vec3 screen = poiCamera->WorldToScreenPoint(destination);
        // Only the screen x and y carry over, since the depth was measured from the other camera.
        // The target then takes its z from the source, which keeps the flight in the counter's
        // plane. If either camera is missing, the bubble's own world position is used.
        destination = canvasCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
      }
      const auto target = RectTransform::Create("FlyerDestinationTarget");
      target->SetPosition({destination.x, destination.y, source->Position().z});
      animation->SetupDestinationTransform(target);
      // One flyer per star of the price: a cost of 3 asks for 3, and no configurator asks for 0.
      animation->SetNumberOfItemsToSpawn(_configurator ? _configurator->cost : 0);
      TaskSource<> done;
      // Added before the launch, so that an animation which completes straight away still ends the
      // wait below.
      animation->AddOnAnimationCompleteListener([done] { done.SetResult(); });
      animation->PrepareAndLaunchAnimation(source);
      co_await done.AsTask();
      Destroy(target->sceneObject, 3);
    }
  } catch (...) {
    Log::Exception(std::current_exception(), "flying the stars of a bubble");
  }
  if (flyer) Destroy(flyer);
  if (const auto callback = std::move(_onTransitionCompletedCallback)) callback();
}

// Looking for something.

Task<bool> PoiBubbleLookExamine::SetupWithConfigurator(Shared<PoiBubbleConfigurator> configurator) {
  // The bubble shows what is being looked for; the quest's own look keeps that icon.
  const auto items = MetaGameService::Controller<QuestItemManager>();
  if (configurator && items && items->activeItem) {
    const auto data = items->activeItem->collectibleQuestItemData();
    // Written before the paid setup runs, so that the base loads this sprite and later releases
    // the same reference. An active item without data replaces the icon with a default reference;
    // with no active item the configurator's icon stays.
    configurator->iconReference = data ? data->sprite : AssetReferenceQuillmoorSprite();
  }
  co_return co_await PoiBubblePaid::SetupWithConfigurator(configurator);
}

}  // namespace quillmoor
