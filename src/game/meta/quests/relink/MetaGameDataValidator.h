#pragma once

#include "game/Game.h"

namespace quillmoor {

class ArcData;
class ChapterList;

/// Keeps the chapter in progress from moving back, and brings a room's spent stars and prizes,
/// or an estate set's choices and stars, in line with the quests that are complete.
class MetaGameDataValidator : public Object {
 public:
  static constexpr char LOGGER_CHANNEL[] = "MetaGameDataValidator";

  MetaGameDataValidator(Shared<MemoryCard> memoryCard, Shared<ChapterList> chapterList);

  /// Stores the chapter as in progress unless the saved one stands later; says whether it did.
  bool SetInProgressChapter(std::string chapterId);
  /// Completes when the repair, meter and prizes included, has finished.
  Task<> ValidateAndSynchronizeChapterProgress(Shared<RoomProgressionManager> progressionManager,
                                               Shared<ChapterData> currentChapterData,
                                               std::vector<Shared<QuestData>> inProgressQuests);
  int CalculateSpentStars(const Shared<ChapterData>& currentChapterData,
                          const std::vector<Shared<QuestData>>& inProgressQuests) const;
  /// What the arcs before the limit cost; every arc without one.
  int CalculateArcCost(const Shared<ChapterData>& sourceChapterData,
                       const Shared<ArcData>& limitArcData) const;

 private:
  void ValidateEstate(Shared<RoomProgressionManager> progressionManager,
                      Shared<ChapterData> chapterData);
  Task<> SynchronizeRoomProgress(Shared<RoomProgressionManager> progressionManager,
                                 Shared<ChapterData> currentChapterData,
                                 std::vector<Shared<QuestData>> inProgressQuests);

  Shared<MemoryCard> _memoryCard;
  Shared<ChapterList> _chapterList;
};

}  // namespace quillmoor
