/*
 * Listens to the four static events of DecoChoiceManager and passes on those that concern a
 * question listed in _trackedDecoQuestions. Each handler first asks IsTracked and then runs its
 * own call list, so reactions set up in the scene fire for the chosen spots and stay quiet for the
 * rest. Awake and OnDestroy bracket the time of listening.
 */
#include "game/meta/decoration/manager/DecoChoiceObserver.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "game/meta/decoration/manager/DecoChoiceManager.h"
#include "game/meta/decoration/model/DecoQuestion.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoChoiceObserver) {
  ENGINE_FIELDS(_trackedDecoQuestions, _onDecoCancelled, _onDecoSaved, _onDecoStarted,
                _onDecoSelected);
}

void DecoChoiceObserver::Awake() {
  DecoChoiceManager::decoCancelled.Add(this, &DecoChoiceObserver::HandleCancelled);
  DecoChoiceManager::decoSaved.Add(this, &DecoChoiceObserver::HandleSaved);
  DecoChoiceManager::decoStarted.Add(this, &DecoChoiceObserver::HandleStarted);
  DecoChoiceManager::decoSelected.Add(this, &DecoChoiceObserver::HandleSelected);
}

// The events are static and can outlive this component. Each Add in Awake needs its matching
// Remove here, or a later pick would call into a destroyed object.
void DecoChoiceObserver::OnDestroy() {
  DecoChoiceManager::decoCancelled.Remove(this, &DecoChoiceObserver::HandleCancelled);
  DecoChoiceManager::decoSaved.Remove(this, &DecoChoiceObserver::HandleSaved);
  DecoChoiceManager::decoStarted.Remove(this, &DecoChoiceObserver::HandleStarted);
  DecoChoiceManager::decoSelected.Remove(this, &DecoChoiceObserver::HandleSelected);
}

bool DecoChoiceObserver::IsTracked(const Shared<DecoQuestion>& question) const {
  // A null question fails before the search, so it can't match an unfilled entry in the tracked
  // list.
  return question &&
         std::ranges::find(_trackedDecoQuestions, question) != _trackedDecoQuestions.end();
}

void DecoChoiceObserver::HandleCancelled(Shared<DecoQuestion> question) {
  if (IsTracked(question)) _onDecoCancelled();
}

void DecoChoiceObserver::HandleSaved(Shared<DecoQuestion> question) {
  if (IsTracked(question)) _onDecoSaved();
}

void DecoChoiceObserver::HandleStarted(Shared<DecoQuestion> question, std::string id) {
  // The id travels on but the question doesn't, so with several tracked spots a reaction can't
  // tell which one fired.
  if (IsTracked(question)) _onDecoStarted(id);
}

void DecoChoiceObserver::HandleSelected(Shared<DecoQuestion> question, std::string id) {
  if (IsTracked(question)) _onDecoSelected(id);
}

}  // namespace quillmoor
