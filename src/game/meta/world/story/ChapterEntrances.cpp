/*
 * Finds the chapters that begin at a given location by loading each chapter's data in turn and
 * comparing the base location of its first room with the provider's identifier.
 */
#include "game/meta/world/story/ChapterEntrances.h"

#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/meta/world/story/IEventSetProvider.h"

namespace quillmoor {

Task<std::vector<std::string>> FindChaptersOpeningAt(const IEventSetProvider& provider) {
  const std::string locationUid = provider.GetIdentifier();
  const auto controller = MetaGameController::Find();
  const auto list = controller ? controller->chapterList() : nullptr;
  std::vector<std::string> chapters;
  if (!list || locationUid.empty()) co_return chapters;
  // Copied: the list may change while the chapters load.
  const std::vector<Shared<ChapterListItem>> items = list->chapters;
  // Walks backwards, so if the first and third of three chapters match, the third comes first in
  // the result.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!*item) continue;
    const AssetHandle<ChapterData> load =
        Assets::Load<ChapterData>((*item)->chapterDataRef.address);
    const Shared<ChapterData> data = co_await load.AsTask();
    // Only the front location counts; a chapter that visits the place later is left out.
    if (data && !data->locations.empty() && data->locations.front() &&
        data->locations.front()->baseLocation.RuntimeKey() == locationUid) {
      chapters.push_back((*item)->name);
    }
    // Released on each round, so nothing from `data` may be kept; the result holds names taken
    // from the list item instead.
    load.Release();
  }
  co_return chapters;
}

}  // namespace quillmoor
