/*
 * Drives the "_Alpha" value of a renderer's material when boards are shown or hidden. An event
 * starts a routine that waits out the delay, the routine then sets the fade state, and Update
 * moves that state on by one step a frame. Both directions share one counter and one duration, so
 * starting a fade cancels the other. A second component listens to tile flights and compares each
 * flyer with its own.
 */
#include "game/match3/legacy/presentation/RenderCameraFade.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/match3/board/MultiBoardLevel.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"

namespace quillmoor {

ENGINE_DESCRIBE(RenderCameraFade) {}
ENGINE_DESCRIBE(SendSpecificTileToUISound) {
  ENGINE_FIELDS(mySendSpecific, tileReachedClipAudioEvents, tileLaunchedClipAudioEvent);
}

namespace {

// Asked at each event, not once in Awake, so the answer follows the current level. Without a
// blackboard or level info there is no fade.
bool BoardsFade() {
  if (!BlackBoard::IsInstanceValid()) return false;
  const auto& level = BlackBoard::Instance()->levelInfo();
  return level && level->boardTransitionType == BoardTransitionType::Fade;
}

}  // namespace

void RenderCameraFade::Awake() {
  // Without a renderer no material is set here; Step then still counts time but has nothing to
  // write to.
  if (const auto renderer = GetComponent<Renderer>()) material = renderer->OwnMaterial();
  Match3Logic::OnShowBoard.Add(this, &RenderCameraFade::HandleOnShowBoard);
  Match3Logic::OnHideBoard.Add(this, &RenderCameraFade::HandleOnHideBoard);
}

void RenderCameraFade::OnDestroy() {
  Match3Logic::OnShowBoard.Remove(this, &RenderCameraFade::HandleOnShowBoard);
  Match3Logic::OnHideBoard.Remove(this, &RenderCameraFade::HandleOnHideBoard);
}

void RenderCameraFade::HandleOnShowBoard(float delayedTime, float durationTime) {
  if (BoardsFade()) StartRoutine(FadeIn(delayedTime, durationTime));
}

void RenderCameraFade::HandleOnHideBoard(float delayedTime, float durationTime) {
  if (BoardsFade()) StartRoutine(FadeOut(delayedTime, durationTime));
}

// The state changes only after the delay, so a fade already running goes on until then. If several
// routines are waiting, the last to wake decides the direction.
Routine RenderCameraFade::FadeIn(float time, float durationTime) {
  co_await Seconds(time);
  DoFadeIn(durationTime);
}

Routine RenderCameraFade::FadeOut(float time, float durationTime) {
  co_await Seconds(time);
  DoFadeOut(durationTime);
}

void RenderCameraFade::DoFadeIn(float durationTime) {
  timeToFade = durationTime;
  timeCounter = 0;
  // The two flags must not both be set, or Update would step the shared counter twice a frame in
  // opposite directions.
  startFadeIn = true;
  startFadeOut = false;
}

void RenderCameraFade::DoFadeOut(float durationTime) {
  timeToFade = durationTime;
  timeCounter = 0;
  startFadeOut = true;
  startFadeIn = false;
}

// Here timeCounter is the share of the fade that is done, not seconds. With timeToFade 0.5 and
// frames of 0.2 s it goes 0.4, 0.8, 1.2; the third step writes a full 1 after clamping, and the
// fourth call clears the flag. A fade of no length adds 2 because the test needs more than 1.
bool RenderCameraFade::Step(bool& running, bool outwards) {
  if (timeCounter > 1) {
    running = false;
    return false;
  }
  // A fade of no length is over at once.
  timeCounter += timeToFade > 0 ? Time::DeltaTime() / timeToFade : 2.f;
  const float alpha = std::clamp(timeCounter, 0.f, 1.f);
  // Fading out mirrors the value: at 0.4 of the way the alpha is 0.6.
  if (material) material->SetFloat("_Alpha", outwards ? 1 - alpha : alpha);
  return true;
}

void RenderCameraFade::Update() {
  if (startFadeIn) Step(startFadeIn, false);
  if (startFadeOut) Step(startFadeOut, true);
}

void SendSpecificTileToUISound::Awake() {
  // A flyer that is already assigned is kept; otherwise the one on this object is used. The events
  // are shared by all flyers, so the handlers need this reference to tell their own apart.
  if (!mySendSpecific) mySendSpecific = GetComponent<SendSpecificTileToUI>();
  SendSpecificTileToUI::OnSpecificTileReachedUI.Add(
      this, &SendSpecificTileToUISound::HandleOnTileReached);
  SendSpecificTileToUI::OnSpecificTileLaunchedToUI.Add(
      this, &SendSpecificTileToUISound::HandleOnTileLaunched);
}

void SendSpecificTileToUISound::OnDestroy() {
  SendSpecificTileToUI::OnSpecificTileReachedUI.Remove(
      this, &SendSpecificTileToUISound::HandleOnTileReached);
  SendSpecificTileToUI::OnSpecificTileLaunchedToUI.Remove(
      this, &SendSpecificTileToUISound::HandleOnTileLaunched);
}

// These sounds are carried for the flyer's template; the flyer plays its own.
void SendSpecificTileToUISound::HandleOnTileReached(Ref<SendSpecificTileToUI> flyer,
                                                    const ObjectiveTileIdentity&) {
  if (flyer != mySendSpecific) return;
}

void SendSpecificTileToUISound::HandleOnTileLaunched(Ref<SendSpecificTileToUI> flyer,
                                                     const ObjectiveTileIdentity&) {
  if (flyer != mySendSpecific) return;
}

}  // namespace quillmoor
