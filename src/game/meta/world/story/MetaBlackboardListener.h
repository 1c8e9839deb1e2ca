#pragma once

#include "engine/scene/CallList.h"
#include "game/Game.h"
#include "game/meta/world/story/MetaBlackboard.h"

namespace quillmoor {

class MetaSystemManager;

/// What a scene object does on a story event: (event name, context).
using MetaBlackboardEventAction = CallList<std::string, std::string>;

/// One configured answer to a story event. With `decoChoiceID` set, only that decoration choice
/// runs the event action; any other context runs the cancel action.
struct MetaBlackboardEventResponse {
  ENGINE_STRUCT(MetaBlackboardEventResponse)

  std::string eventName;
  std::optional<std::string> decoChoiceID;
  bool useEventActionsDuringReplay = true;
  MetaBlackboardEventAction eventAction;
  MetaBlackboardEventAction replayAction;
  MetaBlackboardEventAction cancelAction;
  bool persistent = false;

  void Execute(const std::string& contextData, bool isReplay) const;
  void SetSourceObject(Ref<SceneObject> sourceObject) {}
};

/// A scene component that reads the blackboard of its scene's chapter or location.
class MetaBlackboardObserver : public Component {
  ENGINE_TYPE(MetaBlackboardObserver, Component)

 public:
  Shared<MetaBlackboard> blackboard() const { return _blackboard; }

 protected:
  /// Finds the manager of this scene unless one is set; no blackboard when there is none.
  void LoadBlackboard();

  Ref<MetaSystemManager> _blackboardContainer;
  Shared<MetaBlackboard> _blackboard;
};

/// Binds configured responses to the story events of its scene's blackboard, and can answer the
/// events that fired before it woke.
class MetaBlackboardListener : public MetaBlackboardObserver {
  ENGINE_TYPE(MetaBlackboardListener, MetaBlackboardObserver)

 public:
  std::vector<MetaBlackboardEventResponse> responses;

  void Initialize();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine RespondToPriorEvents();

  int _respondToPriorEventsFrameDelay = 0;  ///< Frames; lets animators settle first.
  bool _respondToPriorEvents = false;
  std::vector<BlackBoardEventAction> _handlers;  ///< One per response, to remove them again.
  RoutineHandle _replayRoutine;
};

}  // namespace quillmoor
