#pragma once

#include <deque>

#include "game/Game.h"

namespace quillmoor {

/// A card of the conversation's task list: a new quest's title, icon and backing.
class ConversationTaskPopup : public Component {
  ENGINE_TYPE(ConversationTaskPopup, Component)

 public:
  void SetTask(Shared<QuestData> questData, Shared<Sprite> icon, Shared<Sprite> backing);
  /// Puts back the template's look, so a reused card carries nothing of its last task.
  void ResetLook();

  Ref<Text> taskTitle;
  Ref<Image> taskIcon;

 private:
  Ref<Image> _background, _backing;
  Shared<Sprite> _travelQuestTaskBackground;
  Color _travelQuestBodyTextColor{1.f, 1.f, 1.f, 1.f};
  std::string _audioEvent;
  bool _defaultLookKept = false;
  Shared<Sprite> _defaultBackground;
  Color _defaultTitleColor{1.f, 1.f, 1.f, 1.f}, _defaultIconColor{1.f, 1.f, 1.f, 1.f};
};

/// The list of new tasks that a cinematic announces after its conversation.
class ConversationTaskManager : public Component {
  ENGINE_TYPE(ConversationTaskManager, Component)

 public:
  static constexpr std::string_view SINGULAR_NEW_TASK_HEADER_LOCALIZATION_KEY = "poi_new_task";
  static constexpr std::string_view PLURAL_NEW_TASK_HEADER_LOCALIZATION_KEY = "poi_new_tasks";

  bool isDisplayingNextTask() const;
  void UpdateNewTaskText(int taskCount);
  /// Adds a card at once and fills it when the quest's bubble pictures have loaded.
  void AddNextTask(Shared<QuestData> questData);
  Ref<ConversationTaskPopup> GetPopup();
  void Clear();
  void RecalculateLayout();

 protected:
  void OnDestroy() override;

 private:
  Task<> FillCard(Ref<ConversationTaskPopup> card, Shared<QuestData> questData);

  Ref<SceneObject> _taskUIHeader;
  Ref<SceneObject> _conversationManagerTimelineHolder;
  Ref<ConversationTaskPopup> _basePopup;
  Ref<Text> _newTaskText;
  std::deque<Ref<ConversationTaskPopup>> _conversationTaskPool;
  std::vector<Ref<ConversationTaskPopup>> _cards;
  std::vector<Shared<QuestData>> _questDatasToRelease;
};

}  // namespace quillmoor
