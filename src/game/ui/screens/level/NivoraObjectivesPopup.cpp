/*
 * Runs a popup on a timer: the end of the entry animation starts the wait, the wait closes the
 * window, and the end of the exit animation releases the trails and reports the closing.
 */
#include "game/ui/screens/level/NivoraObjectivesPopup.h"

#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/match3/config/BlackBoard.h"
#include "game/ui/hud/goals/ObjectivesViewer.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraObjectivesPopup) {
  ENGINE_FIELDS(_objectivesViewer, _waitOnScreenTime, _swipeAudioKey, _trailEffects);
}

void NivoraObjectivesPopup::WindowPreShow(Ref<Window> window, bool forward) {
  // Reset at each showing; a flag left set by an earlier one would stop WaitAndLeave from closing
  // the window.
  _isQuitting = false;
  const Shared<LevelInfo> level = BlackBoard::Instance()->levelInfo();
  if (_objectivesViewer && level) _objectivesViewer->Initialize(level);
  Base::WindowPreShow(window, forward);
  AudioManager::Play(_swipeAudioKey);
  OnObjectivePanelOpened();
}

void NivoraObjectivesPopup::WindowAnimationEnded(Ref<Window> window, GUIAnimationContext context) {
  const bool hasLeft =
      context == GUIAnimationContext::Exit || context == GUIAnimationContext::ExitReturning;
  if (context == GUIAnimationContext::Entry) StartRoutine(WaitAndLeave());
  if (hasLeft) LetTrailsFade();
  Base::WindowAnimationEnded(window, context);
  if (hasLeft) OnObjectivePanelClosed();
}

Routine NivoraObjectivesPopup::WaitAndLeave() {
  co_await Seconds(_waitOnScreenTime);
  AudioManager::Play(_swipeAudioKey);
  // The exchange sets the flag as it tests it, so one showing asks for the closing at most once.
  if (!std::exchange(_isQuitting, true)) WindowManager::Instance()->ClosePopup(window->windowId);
}

void NivoraObjectivesPopup::LetTrailsFade() {
  for (const Ref<SceneObject>& trail : _trailEffects) {
    if (!trail) continue;
    // Moved to the popup's parent, a trail no longer depends on this window and can fade for
    // TRAIL_EFFECT_DESTROY_DELAY, 5 seconds, before it is destroyed.
    trail->transform->SetParent(transform->Parent());
    Destroy(trail, TRAIL_EFFECT_DESTROY_DELAY);
  }
}

}  // namespace quillmoor
