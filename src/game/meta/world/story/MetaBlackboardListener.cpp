/*
 * Binds a scene object's configured responses to the story blackboard of its scene. Enabling finds
 * the blackboard, adds one handler per response and, if so configured, starts a routine that
 * answers events already fired; disabling removes the handlers and stops that routine. A response
 * picks one of its three call lists from the event's context and the replay flag.
 */
#include "game/meta/world/story/MetaBlackboardListener.h"

#include "engine/reflect/Describe.h"
#include "game/meta/world/story/MetaSystemController.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaBlackboardEventResponse) {
  ENGINE_FIELDS(eventName, decoChoiceID, useEventActionsDuringReplay, eventAction, replayAction,
                cancelAction, persistent);
}
ENGINE_DESCRIBE(MetaBlackboardObserver) { ENGINE_FIELDS(_blackboardContainer); }
ENGINE_DESCRIBE(MetaBlackboardListener) {
  ENGINE_FIELDS(_respondToPriorEventsFrameDelay, _respondToPriorEvents, responses);
}

void MetaBlackboardEventResponse::Execute(const std::string& contextData, bool isReplay) const {
  // An unset choice accepts any context. With the choice "2", context "2" runs the event or replay
  // action, while "3" runs the cancel action, replay or not.
  if (!decoChoiceID || *decoChoiceID == contextData) {
    const auto& action = useEventActionsDuringReplay || !isReplay ? eventAction : replayAction;
    action.Raise(eventName, contextData);
  } else {
    cancelAction.Raise(eventName, contextData);
  }
}

void MetaBlackboardObserver::LoadBlackboard() {
  if (!_blackboardContainer) {
    if (const auto controller = MetaSystemController::Find())
      _blackboardContainer = controller->GetManager(sceneObject->GetScene());
  }
  _blackboard = _blackboardContainer ? _blackboardContainer->GetBlackboard() : nullptr;
}

void MetaBlackboardListener::OnEnable() {
  LoadBlackboard();
  Initialize();
  if (_respondToPriorEvents) _replayRoutine = StartRoutine(RespondToPriorEvents());
}

// Without a blackboard for its scene the listener stays silent.
void MetaBlackboardListener::Initialize() {
  _handlers.clear();
  if (!_blackboard) return;
  for (size_t i = 0; i < responses.size(); ++i) {
    // Captures the index rather than a pointer into `responses`, which a reallocation would leave
    // dangling; the bound check covers a list that has shrunk.
    BlackBoardEventAction handler(this, [this, i](std::string context, bool isReplay) {
      if (i < responses.size()) responses[i].Execute(context, isReplay);
    });
    _handlers.push_back(handler);
    _blackboard->AddListener(responses[i].eventName, handler, responses[i].persistent);
  }
}

void MetaBlackboardListener::OnDisable() {
  if (_blackboard) {
    // Names are read again here, so `responses` must keep its order and event names while the
    // component is enabled.
    for (size_t i = 0; i < _handlers.size() && i < responses.size(); ++i)
      _blackboard->RemoveListener(responses[i].eventName, _handlers[i]);
  }
  _handlers.clear();
  _replayRoutine.Stop();
  _replayRoutine = {};
}

Routine MetaBlackboardListener::RespondToPriorEvents() {
  if (_respondToPriorEventsFrameDelay > 0) co_await Frames(_respondToPriorEventsFrameDelay);
  // The handle is dropped before the responses run, so one that disables this object does not stop
  // the routine from inside itself.
  _replayRoutine = {};
  if (_blackboard) _blackboard->RespondToPriorEvents(responses);
}

}  // namespace quillmoor
