/*
 * Looks chapters up by id or by neighbour in two separate ordered lists, story and estate. The id
 * searches share one linear scan that answers -1 for no match, and the item lookups build on those
 * indexes.
 */
#include "game/meta/world/chapters/ChapterList.h"

#include "engine/reflect/Describe.h"
#include "game/meta/quests/data/ChapterData.h"

namespace quillmoor {

ENGINE_DESCRIBE(ChapterListItem) {
  ENGINE_FIELDS(name, nameLocalizationKey, unfinishedSpriteRef, currentSpriteRef,
                descriptionLocalizationKey, welcomeToLocalizationKey, chapterCompletedKey,
                chapterDataRef, zuraId, totalNumStars, chapterNumber, _isPublic,
                readyForLocalization, chapterType);
}

ENGINE_DESCRIBE(ChapterList) { ENGINE_FIELDS(chapters, vastmarkEstateChapters); }

namespace {

int IndexIn(const std::vector<Shared<ChapterListItem>>& items, std::string_view chapterUid) {
  // An empty id never matches, even if an item has an empty name. Null entries are skipped, and of
  // two items with the same name the first is found.
  if (chapterUid.empty()) return -1;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] && items[i]->name == chapterUid) return static_cast<int>(i);
  return -1;
}

}  // namespace

Shared<ChapterData> ChapterListItem::chapterData() const { return chapterDataRef.loadedAsset(); }

int ChapterList::GetIndexOfChapter(const Shared<ChapterData>& chapterData) const {
  // Works only while the data's uid equals the item's name.
  return chapterData ? GetIndexOfChapter(chapterData->uid()) : -1;
}

int ChapterList::GetIndexOfChapter(std::string_view chapterUid) const {
  return IndexIn(chapters, chapterUid);
}

int ChapterList::GetIndexOfVastmarkEstateChapter(std::string_view chapterUid) const {
  return IndexIn(vastmarkEstateChapters, chapterUid);
}

Shared<ChapterListItem> ChapterList::FindChapterListItem(
    std::string_view chapterUid, Shared<ChapterListItem> defaultValue) const {
  if (chapterUid.empty()) return defaultValue;
  // The index is valid only in the list it was found in, so each search is paired with its own
  // list.
  if (const int story = GetIndexOfChapter(chapterUid); story >= 0) return chapters[story];
  if (const int estate = GetIndexOfVastmarkEstateChapter(chapterUid); estate >= 0)
    return vastmarkEstateChapters[estate];
  return defaultValue;
}

Shared<ChapterListItem> ChapterList::GetStartingChapter(ChapterType chapterType) const {
  // Any type other than StoryRoom gets the estate list.
  const auto& list = chapterType == ChapterType::StoryRoom ? chapters : vastmarkEstateChapters;
  return list.empty() ? nullptr : list.front();
}

Shared<ChapterListItem> ChapterList::GetPreviousChapter(
    const Shared<ChapterListItem>& chapter) const {
  if (!chapter) return nullptr;
  // Compares the items themselves, not their names. Starting at 1 keeps i - 1 in range.
  for (size_t i = 1; i < chapters.size(); ++i)
    if (chapters[i] == chapter) return chapters[i - 1];
  return nullptr;
}

}  // namespace quillmoor
