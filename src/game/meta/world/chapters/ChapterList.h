#pragma once

#include <vector>

#include "game/Game.h"
#include "game/meta/world/chapters/ChapterType.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

/// One chapter as the screens know it before its data is loaded.
class ChapterListItem : public Object {
  ENGINE_TYPE(ChapterListItem, Object)

 public:
  /// The chapter's id everywhere: save, analytics, window parameters.
  std::string name;
  std::string nameLocalizationKey;
  /// The chapter selection's picture while locked, and once unlocked or complete.
  AssetReferenceQuillmoorSprite unfinishedSpriteRef;
  AssetReferenceQuillmoorSprite currentSpriteRef;
  std::string descriptionLocalizationKey;
  std::string welcomeToLocalizationKey;
  std::string chapterCompletedKey;
  AssetReferenceChapterData chapterDataRef;
  std::string zuraId;  ///< In analytics events.
  /// What the chapter's quests cost together.
  int totalNumStars = 0;
  /// Compared with the remote configuration's last released room.
  int chapterNumber = 0;
  bool readyForLocalization = false;
  ChapterType chapterType = ChapterType::StoryRoom;

  bool IsPublic() const { return _isPublic; }
  void SetPublicVisibility(bool isPublic) { _isPublic = isPublic; }
  /// The data loaded through `chapterDataRef`; none while it is not loaded.
  Shared<ChapterData> chapterData() const;

 private:
  bool _isPublic = true;
};

/// Every chapter of the story in story order, and the estate's chapters.
class ChapterList : public Asset {
  ENGINE_TYPE(ChapterList, Asset)

 public:
  enum class ChapterState { Locked = 0, Unlocked = 1, Complete = 2 };

  /// The story order decides "next" and "previous" everywhere.
  std::vector<Shared<ChapterListItem>> chapters;
  std::vector<Shared<ChapterListItem>> vastmarkEstateChapters;

  int GetIndexOfChapter(const Shared<ChapterData>& chapterData) const;
  int GetIndexOfChapter(std::string_view chapterUid) const;
  int GetIndexOfVastmarkEstateChapter(std::string_view chapterUid) const;
  /// A story chapter first, then an estate one, else the default.
  Shared<ChapterListItem> FindChapterListItem(std::string_view chapterUid,
                                              Shared<ChapterListItem> defaultValue = nullptr) const;
  Shared<ChapterListItem> GetStartingChapter(ChapterType chapterType) const;
  /// None for the first chapter and for one outside the story.
  Shared<ChapterListItem> GetPreviousChapter(const Shared<ChapterListItem>& chapter) const;
};

}  // namespace quillmoor
