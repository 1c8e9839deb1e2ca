#pragma once

#include <deque>

#include "game/Game.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace quillmoor {

class QuestData;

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

/// Darkens, shrinks and lowers a conversation character while it listens.
class ConversationCharacterScrimAnimation : public Component {
  ENGINE_TYPE(ConversationCharacterScrimAnimation, Component)

 public:
  static constexpr float _timeInSecondsForAnimation = 0.1f;

  void OnConversationHasStarted();
  void Scrim();
  void UndoScrim();
  void KillAnimation();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Animate(Color from, Color to, float fromScale, float toScale, float fromY, float toY);
  void Apply(Color tint, float scale, float y);
  Routine AnimationRoutine(Color from, Color to, float fromScale, float toScale, float fromY,
                           float toY);

  Ref<class RenderersProvider> _renderersProvider;
  Ref<Transform> _scaleTransform, _positionTransform;
  float _endingScaleValue = 0.85f;
  float _endYPositionValue = 0.17f;
  Color _startingColorRGB{0.698f, 0.698f, 0.698f, 1.f};
  Color _endingColorRGB{0.34f, 0.31f, 0.38f, 1.f};
  RoutineHandle _animation;
  bool _conversationHasStarted = false;
};

}  // namespace quillmoor
