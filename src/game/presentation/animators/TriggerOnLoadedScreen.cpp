/*
 * Chooses at Start when to set the trigger: after the outro of the active loading screen, or
 * waitTimeOut seconds later if there is none. The time-out plays no part when a screen is found.
 */
#include "game/presentation/animators/TriggerOnLoadedScreen.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/ui/screens/loading/LoadingScreen.h"

namespace quillmoor {

ENGINE_DESCRIBE(TriggerOnLoadedScreen) {
  ENGINE_FIELDS(trigger, waitTimeOut);
  ENGINE_METHODS(DoTrigger);
}

void TriggerOnLoadedScreen::Start() {
  const Ref<LoadingScreen> screen = LoadingScreen::GetActiveLoadingScreen();
  if (!screen) {
    CallAfter(this, Seconds(waitTimeOut), [this] { DoTrigger(); });
    return;
  }
  screen->onOutroComplete.Add(this, [this, screen] {
    // Drops the subscription so that one outro gives one trigger.
    screen->onOutroComplete.RemoveAll(this);
    DoTrigger();
  });
}

void TriggerOnLoadedScreen::DoTrigger() {
  if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetTrigger(trigger);
}

}  // namespace quillmoor
