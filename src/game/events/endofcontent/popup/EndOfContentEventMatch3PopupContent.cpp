#include "game/events/endofcontent/popup/EndOfContentEventMatch3PopupContent.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"

namespace quillmoor {

ENGINE_DESCRIBE(EndOfContentEventMatch3PopupContent) {
  ENGINE_FIELDS(_prizeChestContentElementUis, _timeLeftTillResetTextComponent, _timeLeft,
                _endOfContentPopupKeyCount);
}
ENGINE_DESCRIBE(EndOfContentPrizeChestContentElementUI) {
  ENGINE_FIELDS(_numberOfKeysToUnlockTextComponent, _chestModelScreenPosition,
                _rotationVectorForChestInLocalSpace, _header, _particleSystem, _chestOpenIntro,
                _chestClosedIntro, _chestOpen);
}
ENGINE_DESCRIBE(EndOfContentChest) {
  ENGINE_FIELDS(_renderers);
  ENGINE_METHODS(EndOfContentChestIntroAnimationComplete, EndOfContentChestGrantAnimationComplete);
}
ENGINE_DESCRIBE(EndOfContentPopupKeyCount) {
  ENGINE_FIELDS(_keyCountDescriptionTextComponent, _animator, _particleSystem, _keyIncrementSFX);
  ENGINE_METHODS(IncrementKeyByOneUI, IncrementKeyByOneWithoutPrizeAnimationComplete,
                 IncrementKeyByOneUIMarkerFired, PlayIncrementFX);
}

void EndOfContentEventMatch3PopupContent::Initialize(Ref<EventMatch3Popup> windowLogic,
                                                     const ValueMap& parameters) {
  _eventMatch3Popup = windowLogic;
  _parameterDictionary = parameters;
  NotBuiltYet("events");
}
void EndOfContentEventMatch3PopupContent::Terminate() { NotBuiltYet("events"); }
void EndOfContentEventMatch3PopupContent::SetPopupContentElementsVisible(bool) {
  NotBuiltYet("events");
}
void EndOfContentEventMatch3PopupContent::ExitButton(bool) { NotBuiltYet("events"); }
Ref<EndOfContentPrizeChestContentElementUI>
EndOfContentEventMatch3PopupContent::GetPrizeChestContentElementUI(int index) const {
  return index >= 0 && index < std::ssize(_prizeChestContentElementUis)
             ? _prizeChestContentElementUis[std::size_t(index)]
             : nullptr;
}
int EndOfContentEventMatch3PopupContent::GetIndexOfFirstUnopenedPrize() const {
  for (std::size_t i = 0; i < _prizeChestContentElementUis.size(); ++i)
    if (_prizeChestContentElementUis[i] && !_prizeChestContentElementUis[i]->IsOpen())
      return int(i);
  return -1;
}
void EndOfContentEventMatch3PopupContent::SetKeyCountText(const std::string&) {
  NotBuiltYet("events");
}
void EndOfContentEventMatch3PopupContent::ToggleKeyCount(bool) { NotBuiltYet("events"); }
void EndOfContentEventMatch3PopupContent::ToggleTimeLeft(bool) { NotBuiltYet("events"); }
void EndOfContentEventMatch3PopupContent::SetTimeLeftTillResetText(const std::string&) {
  NotBuiltYet("events");
}
std::string EndOfContentEventMatch3PopupContent::GetConfirmationButtonText() const {
  return _eventMatch3Popup ? _eventMatch3Popup->GetButtonText() : "";
}
void EndOfContentEventMatch3PopupContent::SetConfirmationButtonText(const std::string& text) {
  if (_eventMatch3Popup) _eventMatch3Popup->SetButtonText(text);
}
Action<> EndOfContentEventMatch3PopupContent::GetConfirmationAction() const {
  return _eventMatch3Popup ? _eventMatch3Popup->GetOnConfirmationButtonClicked() : Action<>();
}
void EndOfContentEventMatch3PopupContent::SetConfirmationAction(Action<> action) {
  if (_eventMatch3Popup) _eventMatch3Popup->SetOnConfirmationButtonClicked(std::move(action));
}
Shared<RewardData> EndOfContentEventMatch3PopupContent::GetCoinDebitTransactionSpeedUpPrizes()
    const {
  return _eventInstance ? _eventInstance->GetCoinDebitTransactionSpeedUpPrizes() : nullptr;
}
void EndOfContentEventMatch3PopupContent::HideEventMatch3Popup() {
  if (_eventMatch3Popup) _eventMatch3Popup->SimulateWindowOnBackground();
}
void EndOfContentEventMatch3PopupContent::ShowEventMatch3Popup() {
  if (_eventMatch3Popup) _eventMatch3Popup->SimulateWindowOnForeground();
}
void EndOfContentEventMatch3PopupContent::Reset() { NotBuiltYet("events"); }

Task<> EndOfContentPrizeChestContentElementUI::Init(Shared<PrizeTrackNode> node, bool) {
  _prizeTrackNode = std::move(node);
  NotBuiltYet("events");
  co_return;
}
Task<> EndOfContentPrizeChestContentElementUI::LoadAndPlacePrizeChestModel() {
  NotBuiltYet("events");
  co_return;
}
void EndOfContentPrizeChestContentElementUI::PlayOpenIntroAnimationState() {
  NotBuiltYet("events");
}
void EndOfContentPrizeChestContentElementUI::PlayClosedIntroAnimationState() {
  NotBuiltYet("events");
}
void EndOfContentPrizeChestContentElementUI::SetOpenAnimationState() { NotBuiltYet("events"); }
void EndOfContentPrizeChestContentElementUI::SetCloseAnimationState() { NotBuiltYet("events"); }
void EndOfContentPrizeChestContentElementUI::PlayAnimation(const std::string&) {
  NotBuiltYet("events");
}
void EndOfContentPrizeChestContentElementUI::OnIntroAnimationComplete() {
  ElementInitialized(this);
}
void EndOfContentPrizeChestContentElementUI::OnGrantAnimationComplete() { ElementGranted(this); }
void EndOfContentPrizeChestContentElementUI::PlayPrizeGrantedHeaderAnimation() {
  NotBuiltYet("events");
}
void EndOfContentPrizeChestContentElementUI::PlayPrizeGrantedHeaderAnimationFX() {
  NotBuiltYet("events");
}
void EndOfContentPrizeChestContentElementUI::ScaleToZero() { NotBuiltYet("events"); }
void EndOfContentPrizeChestContentElementUI::SetVisible(bool) { NotBuiltYet("events"); }
void EndOfContentPrizeChestContentElementUI::Terminate() { NotBuiltYet("events"); }
void EndOfContentPrizeChestContentElementUI::LateUpdate() {}

void EndOfContentChest::SetVisible(bool) { NotBuiltYet("events"); }

void EndOfContentPopupKeyCount::SetKeyCountText(const std::string&) { NotBuiltYet("events"); }
void EndOfContentPopupKeyCount::IncrementKeyByOneWithoutPrize() { NotBuiltYet("events"); }
void EndOfContentPopupKeyCount::IncrementKeyByOneWithPrize() { NotBuiltYet("events"); }
void EndOfContentPopupKeyCount::PlayIncrementFX() { NotBuiltYet("events"); }

}  // namespace quillmoor
