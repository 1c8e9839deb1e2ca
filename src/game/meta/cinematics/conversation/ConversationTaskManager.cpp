#include "game/meta/cinematics/conversation/ConversationTaskManager.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/startup/components/RenderersProvider.h"

namespace quillmoor {

ENGINE_DESCRIBE(ConversationTaskPopup) {
  ENGINE_FIELDS(taskTitle, taskIcon, _background, _backing, _travelQuestTaskBackground,
                _travelQuestBodyTextColor, _audioEvent);
}
ENGINE_DESCRIBE(ConversationTaskManager) {
  ENGINE_FIELDS(_taskUIHeader, _conversationManagerTimelineHolder, _basePopup, _newTaskText);
}
void ConversationTaskPopup::SetTask(Shared<QuestData>, Shared<Sprite>, Shared<Sprite>) {
  NotBuiltYet("cinematics");
}
void ConversationTaskPopup::ResetLook() {}

bool ConversationTaskManager::isDisplayingNextTask() const {
  return _conversationManagerTimelineHolder && _conversationManagerTimelineHolder->ActiveSelf();
}
void ConversationTaskManager::UpdateNewTaskText(int) { NotBuiltYet("cinematics"); }
void ConversationTaskManager::AddNextTask(Shared<QuestData>) { NotBuiltYet("cinematics"); }
Ref<ConversationTaskPopup> ConversationTaskManager::GetPopup() { return {}; }
void ConversationTaskManager::Clear() { NotBuiltYet("cinematics"); }
void ConversationTaskManager::RecalculateLayout() {}
void ConversationTaskManager::OnDestroy() {}

}  // namespace quillmoor
