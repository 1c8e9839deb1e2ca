/*
 * Holds what the tutorial controllers share: the bookkeeping of event handlers, the one-time
 * release of a step's elements, the search for tagged UI and the start and end of a tutorial. An
 * element records its handlers in its listeners, and Release takes them off before CleanUp puts
 * its changes back.
 */
#include "game/tutorials/core/TutorialControllers.h"

#include "engine/reflect/Describe.h"
#include "game/ui/scrim/ScrimSystem.h"
#include "game/ui/tags/UIElementTag.h"
#include "game/ui/tags/UIElementTagProvider.h"

namespace quillmoor {

ENGINE_DESCRIBE(TutorialStepElement) {}
ENGINE_DESCRIBE(TutorialActionController) {}
ENGINE_DESCRIBE(HeldTutorialActionController) {}
ENGINE_DESCRIBE(TutorialRequirementController) {}
ENGINE_DESCRIBE(TutorialStepController) {}
ENGINE_DESCRIBE(TutorialController) {}

// Entries match by the event's address; the ones for other events are kept in their order.
void TutorialListeners::Remove(const EventBase& event) {
  std::vector<Removal> kept;
  for (Removal& each : std::exchange(_removals, {})) {
    if (each.event == &event)
      each.remove();
    else
      kept.push_back(std::move(each));
  }
  _removals = std::move(kept);
}

void TutorialListeners::RemoveAll() {
  for (const Removal& each : std::exchange(_removals, {})) each.remove();
}

void TutorialStepElement::Release() {
  // The flag is set first, so the later call from OnDestroy, or one made during CleanUp, does
  // nothing.
  if (std::exchange(_released, true)) return;
  _listeners.RemoveAll();
  CleanUp();
}

Ref<ScrimSystem> TutorialStepElement::scrimSystem() const {
  return _systemData && _systemData->dependencies ? _systemData->dependencies->scrimSystem
                                                  : nullptr;
}

std::vector<Ref<UIElementTagProvider>> TutorialActionController::FindMatchingUIElementTagProviders(
    const Shared<UIElementTag>& elementTag, Inactive inactive) const {
  std::vector<Ref<UIElementTagProvider>> found;
  if (!elementTag) return found;
  for (const Ref<UIElementTagProvider>& provider : FindComponents<UIElementTagProvider>(inactive)) {
    const auto& tags = provider->tags();
    const bool matches = std::ranges::any_of(tags, [&](const Shared<UIElementTag>& tag) {
      // Two separate tag objects with equal names match. One matching tag is enough, so a provider
      // is listed once.
      return tag && (tag == elementTag || tag->name == elementTag->name);
    });
    if (matches) found.push_back(provider);
  }
  return found;
}

void TutorialController::Run(Shared<TutorialData> tutorialData,
                             Shared<TutorialSystemData> systemData) {
  _tutorialData = std::move(tutorialData);
  _systemData = std::move(systemData);
  RunTutorial();
}

void TutorialController::OnDestroy() {
  // A scene change took it while it ran.
  if (!_finished) TutorialControllerAbort();
}

void TutorialController::Log(std::string_view message) {
  engine::Log::Info("<TUTORIAL_SYSTEM> {}", message);
}

}  // namespace quillmoor
