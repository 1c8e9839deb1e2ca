/*
 * Plays a set's completion celebration in three steps that the caller awaits in order: the intro
 * with its message, the wait for the player, the outro. The wait polls a flag that starts true and
 * is never set again once pressed, so a press during the intro already ends it.
 */
#include "game/meta/decoration/estate/DecoSetCompleteCelebration.h"

#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoSetCompleteCelebration) {
  ENGINE_FIELDS(_introDirector, _outroDirector, _messageText);
  ENGINE_METHODS(ContinuePressed);
}

Task<> DecoSetCompleteCelebration::PlayToEnd(Ref<PlayableDirector> director) {
  if (!director) co_return;
  const auto stopped = std::make_shared<bool>(false);
  // Added before Play, so a stop raised during that call is not missed.
  director->stopped.Add(director, [stopped] { *stopped = true; });
  director->Play();
  while (!*stopped && director) co_await NextFrame();
}

Task<> DecoSetCompleteCelebration::PlayIntroAnimation(std::string message) {
  if (_messageText) _messageText->SetText(message);
  co_await PlayToEnd(_introDirector);
}

Task<> DecoSetCompleteCelebration::WaitForInput() {
  while (_isAwaitingContinueInput) co_await NextFrame();
}

Task<> DecoSetCompleteCelebration::PlayOutroAnimation() { co_await PlayToEnd(_outroDirector); }

void DecoSetCompleteCelebration::ContinuePressed() {
  _isAwaitingContinueInput = false;
  OnContinuePressed();
}

}  // namespace quillmoor
