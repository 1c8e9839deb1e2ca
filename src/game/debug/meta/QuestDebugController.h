#pragma once

#include <set>

#include "game/Game.h"

namespace quillmoor {

class ArcData;
class ChapterData;
class MetaBlackboard;
class MetaGameController;
class QuestData;
class QuestManager;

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
  const QuestDebugParser& LastRequest() const { return _questDebugParser; }

 private:
  void CompleteAllQuestRequirements(const Shared<QuestData>& currentQuest, int depth);

  Shared<MetaBlackboard> _blackboard;
  Ref<QuestManager> _questManager;
  QuestDebugParser _questDebugParser;
};

}  // namespace quillmoor
