/*
 * Keeps the flags of a transition's two phases and tells listeners when a phase ends. `PlayIntro`
 * and `PlayOutro` raise a flag and hand over to the subclass, which must call `CompleteIntro` or
 * `CompleteOutro` when it is done. The awaitable forms rest on the same one-time listeners.
 */
#include "game/ui/windows/transitions/ScreenTransition.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {
namespace {

Task<> NextRaise(Event<Ref<ScreenTransition>>& event) {
  const TaskSource<> raised;
  // The listener keeps its own copy of the source, as the local one is gone by the time of the
  // raise.
  event.AddOwnerless([raised] { raised.SetResult(); });
  return raised.AsTask();
}

}  // namespace

ENGINE_DESCRIBE(ScreenTransition) {}
ENGINE_DESCRIBE(LoadingScreenTransition) {}

void ScreenTransition::PlayIntro() {
  // Raised first, since `ExecuteIntro` may complete at once and clear `isPlayingIntro` again.
  isActive = isPlayingIntro = true;
  ExecuteIntro();
}

void ScreenTransition::PlayOutro() {
  isPlayingOutro = true;
  ExecuteOutro();
  isActive = false;
}

void ScreenTransition::Pause() {
  // The exchange makes a second pause in a row do nothing.
  if (std::exchange(isActive, false)) isPlayingIntro ? ExecuteIntroPause() : ExecuteOutroPause();
}

void ScreenTransition::Resume() {
  if (!std::exchange(isActive, true)) isPlayingIntro ? ExecuteIntroResume() : ExecuteOutroResume();
}

void ScreenTransition::CompleteIntro() {
  isPlayingIntro = false;
  onIntroComplete(this);
  // The list is emptied before it is called, so a listener added during the call waits for the
  // next completion.
  std::exchange(_onceIntro, {})(this);
}

void ScreenTransition::CompleteOutro() {
  isPlayingOutro = false;
  onOutroComplete(this);
  std::exchange(_onceOutro, {})(this);
}

void ScreenTransition::AddIntroCompleteListener(Listener listener) {
  if (listener) _onceIntro.AddOwnerless(std::move(listener));
}

void ScreenTransition::AddOutroCompleteListener(Listener listener) {
  if (listener) _onceOutro.AddOwnerless(std::move(listener));
}

Task<> ScreenTransition::IntroCompleted() {
  return isPlayingIntro ? NextRaise(_onceIntro) : Task<>();
}
Task<> ScreenTransition::OutroCompleted() {
  return isPlayingOutro ? NextRaise(_onceOutro) : Task<>();
}

TransitionScreenAsyncOperation::TransitionScreenAsyncOperation(Ref<ScreenTransition> transition,
                                                               bool intro) {
  if (transition) _completed = intro ? transition->IntroCompleted() : transition->OutroCompleted();
}

}  // namespace quillmoor
