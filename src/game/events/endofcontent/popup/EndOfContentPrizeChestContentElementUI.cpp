/*
 * Loads the model of one prize chest into its slot on the popup, plays its open and closed states
 * and reports when its clips end. Init must come first and be awaited: it stores the prize node,
 * loads the model and then starts the intro. The state methods go through ShowChest, which does
 * nothing until a model exists. Clip ends travel from the animator's object through
 * EndOfContentChest to this element, which unsubscribes and raises its own event with itself as
 * the argument. Terminate destroys the model.
 */
#include "game/events/endofcontent/popup/EndOfContentPrizeChestContentElementUI.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/audio/AudioManager.h"
#include "game/common/extensions/GameObjectExtensions.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardsRendererDataConfig.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"

namespace quillmoor {

ENGINE_DESCRIBE(EndOfContentPrizeChestContentElementUI) {
  ENGINE_FIELDS(_numberOfKeysToUnlockTextComponent, _chestModelScreenPosition,
                _rotationVectorForChestInLocalSpace, _header, _particleSystem, _chestOpenIntro,
                _chestClosedIntro, _chestOpen);
}
ENGINE_DESCRIBE(EndOfContentChest) {
  ENGINE_FIELDS(_renderers);
  ENGINE_METHODS(EndOfContentChestIntroAnimationComplete, EndOfContentChestGrantAnimationComplete);
}

Task<> EndOfContentPrizeChestContentElementUI::Init(Shared<PrizeTrackNode> node, bool isChestOpen) {
  _prizeTrackNode = std::move(node);
  if (_numberOfKeysToUnlockTextComponent && _prizeTrackNode)
    _numberOfKeysToUnlockTextComponent->SetText("<sprite=10> " +
                                                std::to_string(_prizeTrackNode->currencyToObtain));
  // Fetched before the load, because ShowChest uses this animator for the closed intro as soon as
  // the model is there.
  if (_header) _headerAnimator = _header->GetComponent<Animator>();
  // The intro has to wait for the model: ShowChest returns early without a chest, and the
  // requested state would be lost rather than applied later.
  co_await LoadAndPlacePrizeChestModel();
  if (isChestOpen)
    PlayOpenIntroAnimationState();
  else
    PlayClosedIntroAnimationState();
}

Task<> EndOfContentPrizeChestContentElementUI::LoadAndPlacePrizeChestModel() {
  // Each link from node to reward to look may be null. A null at any point ends in the same early
  // return below, leaving the element without a model.
  const auto reward = _prizeTrackNode ? _prizeTrackNode->rewardToGrant : nullptr;
  const auto look = reward ? reward->rewardRendererDataConfig : nullptr;
  if (!look || !look->model) co_return;
  // The chests are drawn on the popup's canvas, so the model sits in its rectangle itself rather
  // than in front of the canvas, and follows it without being moved.
  if (!_chestModelScreenPosition) co_return;
  const Ref<SceneObject> chest =
      co_await Assets::InstantiateAsync(look->model.address, _chestModelScreenPosition->transform);
  if (!chest) co_return;
  // The slot is checked again because it can vanish while the load is suspended. The fresh
  // instance is then destroyed here, since no member refers to it yet and Terminate could not find
  // it.
  if (!_chestModelScreenPosition) {
    Destroy(chest);
    co_return;
  }
  _chest = chest;
  _node = chest;
  LayerExtensions::SetLayerRecursively(_chest, "UI");
  _endOfContentChestAnimator = _chest->GetComponent<Animator>();
  _chest->transform->SetLocalEulerAngles(_rotationVectorForChestInLocalSpace);
  _hasBeenPlaced = true;
  _endOfContentChest = _chest->GetComponent<EndOfContentChest>();
  // Subscribed during the load, thus before Init starts the intro, so the end of even a very short
  // clip is heard.
  if (_endOfContentChest)
    _endOfContentChest->OnEndOfContentChestIntroAnimationComplete.Add(
        this, &EndOfContentPrizeChestContentElementUI::OnIntroAnimationComplete);
}

namespace {

void PlaySound(const std::string& key) {
  if (!key.empty()) AudioManager::Play(key);
}

}  // namespace

// Sets sound, flag, header and animator together so that they cannot disagree. For open = false
// the header is switched on and plays its show animation; for open = true the header is switched
// off and just the chest animates.
void EndOfContentPrizeChestContentElementUI::ShowChest(bool open, const std::string& sound,
                                                       std::string_view state) {
  if (!_chest) return;
  PlaySound(sound);
  _isOpen = open;
  // The header is activated before its animator is told to play on the next line; keep that order,
  // as the animator sits on the header object.
  if (_header) _header->SetActive(!open);
  if (!open && _headerAnimator) _headerAnimator->Play(std::string(HEADER_ANIMATE_SHOW));
  if (_endOfContentChestAnimator) _endOfContentChestAnimator->Play(std::string(state));
}

void EndOfContentPrizeChestContentElementUI::PlayOpenIntroAnimationState() {
  ShowChest(true, _chestOpenIntro, INTRO_OPEN);
}

void EndOfContentPrizeChestContentElementUI::PlayClosedIntroAnimationState() {
  ShowChest(false, _chestClosedIntro, INTRO_CLOSED);
}

void EndOfContentPrizeChestContentElementUI::SetOpenAnimationState() {
  ShowChest(true, _chestOpen, OPEN);
}

void EndOfContentPrizeChestContentElementUI::SetCloseAnimationState() {
  ShowChest(false, "", CLOSED);
}

void EndOfContentPrizeChestContentElementUI::PlayAnimation(const std::string& animation) {
  if (!_endOfContentChest) return;
  // Removing first keeps a single subscription. Two calls before the clip ends run remove, add,
  // remove, add, so ElementGranted is raised once and not twice.
  _endOfContentChest->OnEndOfContentChestGrantAnimationComplete.Remove(
      this, &EndOfContentPrizeChestContentElementUI::OnGrantAnimationComplete);
  _endOfContentChest->OnEndOfContentChestGrantAnimationComplete.Add(
      this, &EndOfContentPrizeChestContentElementUI::OnGrantAnimationComplete);
  if (_endOfContentChestAnimator) _endOfContentChestAnimator->Play(animation);
}

// Works once per load: the handler takes itself off the chest, so a later replay of the intro does
// not raise ElementInitialized again.
void EndOfContentPrizeChestContentElementUI::OnIntroAnimationComplete() {
  if (_endOfContentChest)
    _endOfContentChest->OnEndOfContentChestIntroAnimationComplete.Remove(
        this, &EndOfContentPrizeChestContentElementUI::OnIntroAnimationComplete);
  ElementInitialized(this);
}

void EndOfContentPrizeChestContentElementUI::OnGrantAnimationComplete() {
  // Unsubscribing comes before ElementGranted, so a listener that calls PlayAnimation from inside
  // the event gets a new subscription that is not removed afterwards.
  if (_endOfContentChest)
    _endOfContentChest->OnEndOfContentChestGrantAnimationComplete.Remove(
        this, &EndOfContentPrizeChestContentElementUI::OnGrantAnimationComplete);
  ElementGranted(this);
}

void EndOfContentPrizeChestContentElementUI::PlayPrizeGrantedHeaderAnimation() {
  if (_headerAnimator) _headerAnimator->Play(std::string(PRIZE_GRANTED_HEADER_ANIMATION));
}

void EndOfContentPrizeChestContentElementUI::PlayPrizeGrantedHeaderAnimationFX() {
  if (_particleSystem) _particleSystem->Play();
}

void EndOfContentPrizeChestContentElementUI::ScaleToZero() {
  // Shrinks the model but neither destroys nor hides it; the open flag and the header stay as they
  // were, and the scale is not restored here.
  if (_chest) tween::Scale(_chest->transform, 0.f, TIME_TO_SCALE_TO_ZERO).SetEase(Ease::InOutExpo);
}

void EndOfContentPrizeChestContentElementUI::SetVisible(bool isVisible) {
  // Switches the renderers and not the scene object, so hiding a chest leaves its open or closed
  // state untouched.
  if (_endOfContentChest) _endOfContentChest->SetVisible(isVisible);
}

void EndOfContentPrizeChestContentElementUI::Terminate() {
  if (_chest) Destroy(_chest);
  // With the reference cleared, ShowChest and ScaleToZero turn into no-ops until a model is loaded
  // again.
  _chest = nullptr;
  _node = nullptr;
  _hasBeenPlaced = false;
}

void EndOfContentChest::SetVisible(bool isVisible) {
  // Entries may be null and are skipped; renderers of the model that are not in this list keep
  // their state.
  for (const auto& renderer : _renderers)
    if (renderer) renderer->SetEnabled(isVisible);
}

}  // namespace quillmoor
