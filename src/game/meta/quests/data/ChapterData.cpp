/*
 * Answers questions about a chapter from its own content: its arcs as inner graph nodes, its named
 * string sets, and its star total. GetSetStrings finds the chapter's set through GetSet, then
 * passes it with the name to GlobalEventSetProvider.
 */
#include "game/meta/quests/data/ChapterData.h"

#include "engine/reflect/Describe.h"
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/CollectibleQuestItemData.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/meta/world/story/GlobalEventSetProvider.h"

namespace quillmoor {

ENGINE_DESCRIBE(ChapterData) {
  ENGINE_FIELDS(displayName, mainLocationIdentifier, locations, arcs, collectibleQuestItemDatas,
                roomRewardProgressionData, chapterType, triggers);
}

ChapterData::ChapterData()
    : triggers{{std::string(GlobalEventSetProvider::BLACKBOARD_EVENTS), {}},
               {std::string(GlobalEventSetProvider::POI_TRIGGERS), {}}} {}
ChapterData::~ChapterData() = default;

std::vector<Shared<MetaGameDataGraphNode>> ChapterData::GetInternalNodes() const {
  return {arcs.begin(), arcs.end()};
}

std::vector<std::string> ChapterData::GetSetStrings(const std::string& setName) const {
  const StringSet* own = GetSet(setName);
  // A name the chapter lacks counts as an empty list, so the global lookup still runs.
  return GlobalEventSetProvider::WithGlobal(own ? own->strings : std::vector<std::string>{},
                                            setName);
}

const StringSet* ChapterData::GetSet(const std::string& setName) const {
  for (const StringSet& set : triggers) {
    // The pointer leads into the triggers vector, so adding or removing sets can invalidate it.
    // With duplicate names the first set wins.
    if (set.setName == setName) return &set;
  }
  return nullptr;
}

int ChapterData::GetTotalNumberOfStars() const {
  int total = 0;
  for (const Shared<ArcData>& arc : arcs) {
    if (!arc) continue;
    for (const Shared<QuestData>& quest : arc->quests) {
      // Adds the cost whether or not the quest is done, so progress doesn't change the total: arcs
      // costing 1 + 2 and 3 give 6.
      if (quest) total += quest->completeCost;
    }
  }
  return total;
}

}  // namespace quillmoor
