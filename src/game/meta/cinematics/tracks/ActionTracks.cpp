#include "game/meta/cinematics/tracks/ActionTracks.h"

#include "engine/reflect/Describe.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/meta/world/story/MetaSystemController.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(ConversationExecutableBehaviour::StageConfiguration) {
  ENGINE_FIELDS(side, characterDataName, emoteToPlay, actionsMask);
}
ENGINE_DESCRIBE(ConversationExecutableBehaviour) { ENGINE_FIELDS(_activeConfigurations); }
ENGINE_DESCRIBE(ConversationExecutableClip) {}
ENGINE_DESCRIBE(ConversationExecutableTrack) {}
ENGINE_DESCRIBE(ExecuteBlackboardEventBehaviour) {
  ENGINE_FIELDS(_eventsToSend, record, allowRepeats);
}
ENGINE_DESCRIBE(ExecuteBlackboardEventClip) {}
ENGINE_DESCRIBE(ExecuteBlackboardEventTrack) {}

/// The story blackboard of the chapter on screen, or none.
Shared<MetaBlackboard> ExecuteBlackboardEventBehaviour::ChapterBlackboard() {
  const auto controller = MetaSystemController::Find();
  const auto manager =
      controller ? controller->GetManager(MetaSystemControllerSource::Chapter) : nullptr;
  return manager ? manager->GetBlackboard() : nullptr;
}

// The stage.

void ConversationExecutableBehaviour::StageConfiguration::ExecuteActionsFor(
    Ref<ConversationStageSideController> stageSide) const {
  if (!stageSide || stageSide->side() != side) return;
  if (actionsMask & int(AvailableActions::SetCharacterInStage))
    stageSide->SetCharacterInStage(characterDataName);
  if (actionsMask & int(AvailableActions::SetAsSpeaker)) stageSide->SetAsSpeaker();
  if (actionsMask & int(AvailableActions::PlayEmote)) stageSide->SetCharacterEmote(emoteToPlay);
}

ConversationExecutableBehaviour::StageConfiguration&
ConversationExecutableBehaviour::GetConfigurationFor(Side side) {
  for (StageConfiguration& configuration : _activeConfigurations) {
    if (configuration.side == side) return configuration;
  }
  return _activeConfigurations.emplace_back(StageConfiguration{.side = side});
}

void ConversationExecutableBehaviour::ExecuteBehavior(Playable&, Ref<Object>) {
  if (!cinematic || !cinematic->conversationManager()) return;
  for (const StageConfiguration& configuration : _activeConfigurations)
    configuration.ExecuteActionsFor(
        cinematic->conversationManager()->GetStageForSide(configuration.side));
}

// Story events.

ExecuteBlackboardEventBehaviour::ExecuteBlackboardEventBehaviour() = default;
ExecuteBlackboardEventBehaviour::~ExecuteBlackboardEventBehaviour() = default;

const std::vector<MetaEvent>& ExecuteBlackboardEventBehaviour::eventsToSend() const {
  return _eventsToSend;
}

void ExecuteBlackboardEventBehaviour::AddEventToSend(const MetaEvent& event) {
  if (event.name.empty() || std::ranges::find(_eventsToSend, event) != _eventsToSend.end()) return;
  _eventsToSend.push_back(event);
}

void ExecuteBlackboardEventBehaviour::SendEventsToBlackboard() {
  if (const auto blackboard = ChapterBlackboard()) {
    for (const MetaEvent& event : _eventsToSend)
      blackboard->SendEvent(event.name, event.context, record, allowRepeats);
  }
  _executionCompleted = true;
}

// Without a blackboard nothing could be sent, so nothing is owed either.
bool ExecuteBlackboardEventBehaviour::NeedsToExecute() {
  if (!record) return false;
  const auto blackboard = ChapterBlackboard();
  if (!blackboard) return false;
  return std::ranges::any_of(_eventsToSend, [&](const MetaEvent& event) {
    return !blackboard->HasEventFired(event.name);
  });
}

Task<> ExecuteBlackboardEventBehaviour::ImmediateExecute() {
  SendEventsToBlackboard();
  return {};
}

void ExecuteBlackboardEventBehaviour::ExecuteBehavior(Playable&, Ref<Object>) {
  SendEventsToBlackboard();
}

}  // namespace quillmoor
