#pragma once

#include <set>
#include <vector>

#include "engine/timeline/TimelineAsset.h"
#include "game/Game.h"

namespace quillmoor {

class ArcData;
class LocationLoaderBehaviour;

/// Moves a chapter's quests forward or back for testers: completes whatever a quest depends on,
/// or forgets the progress of a chapter's or an arc's quests with the story events that their
/// cinematics sent.
class QuestDebugController : public Object {
 public:
  struct QuestDebugParser {
    Shared<ChapterData> chapter;
    Shared<ArcData> arc;
    Shared<QuestData> quest;
  };

  explicit QuestDebugController(Ref<MetaGameController> metaGameController);

  /// The quest stays open; everything it depends on becomes complete.
  void SkipToSpecifiedQuest(Shared<ChapterData> chapterData, Shared<ArcData> arcData,
                            Shared<QuestData> questData);
  /// A chapter and an arc reset the whole chapter; an arc alone resets it. The save is written.
  void UndoQuestProgressUpToQuest(Shared<ChapterData> chapterData, Shared<ArcData> arcData,
                                  Shared<QuestData> questData);
  void ResetChapter(const ChapterData& chapter);
  void ResetArc(const ArcData& arc);
  void ResetQuest(const QuestData& quest);
  /// The story events that the quest's cinematic sends, each once.
  static std::set<std::string> GetQuestEvents(const QuestData& quest);
  /// The clip assets of kind T on the tracks of the quest's cinematic; empty for a quest that
  /// plays none.
  template <class T>
  static std::set<Shared<T>> GetTimelineClipAssets(const QuestData& questData) {
    std::set<Shared<T>> assets;
    for (const Shared<PlayableAsset>& asset : TimelineClipAssets(questData)) {
      if (auto typed = std::dynamic_pointer_cast<T>(asset)) assets.insert(std::move(typed));
    }
    return assets;
  }
  /// The template of the first clip that travels to another location; null when the quest's
  /// cinematic has none, or there is no cinematic.
  static Shared<LocationLoaderBehaviour> GetLocationLoaderBehaviorFromQuest(const QuestData& quest);
  /// The quests on offer now.
  std::vector<Shared<Quest>> GetActiveQuests() const;
  /// The quest manager's list of the quest data it could offer, when it describes one under that
  /// name; it keeps none, so this is a new empty list.
  std::vector<Shared<QuestData>> GetAvailableQuestDatas() const;

 private:
  /// Every clip asset of every track of the quest's cinematic, track by track and in order.
  static std::vector<Shared<PlayableAsset>> TimelineClipAssets(const QuestData& quest);
  void CompleteAllQuestRequirements(const Shared<QuestData>& currentQuest, int depth);

  Shared<MetaBlackboard> _blackboard;
  Ref<QuestManager> _questManager;
  QuestDebugParser _questDebugParser;
};

}  // namespace quillmoor
