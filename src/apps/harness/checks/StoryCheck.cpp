// The rules that the story's quest graph must keep for the quest system to walk it.

#include <algorithm>
#include <set>

#include "apps/harness/Registered.h"
#include "apps/harness/checks/ContentCheck.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/timeline/Playable.h"
#include "game/meta/cinematics/tracks/QuestItemTracks.h"
#include "game/meta/poi/PoiType.h"
#include "game/meta/progression/RoomReward.h"
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/CollectibleQuestData.h"
#include "game/meta/quests/data/CollectibleQuestItemData.h"

namespace harness {
namespace {

using namespace quillmoor;

/// Bubbles that show the price and ask for a confirmation, so that stars are checked.
bool HasConfirmLook(PoiType type) {
  return type == PoiType::StarCost || type == PoiType::LookExamine ||
         type == PoiType::VastmarkEstatePurchase || type == PoiType::VastmarkEstateRedeco;
}

/// The items that a quest's cinematic collects, for an item of that uid or id.
int CollectedBy(const CinematicQuestData& quest, const CollectibleQuestItemData& item) {
  // Adds up the amounts, not the collectors: two matching clips with counts of 2 and 1 give 3. A
  // collector that matches both by uid and by id is still counted once.
  int count = 0;
  for (const Shared<PlayableBehaviour>& behaviour :
       quest.GetClipBehaviours("QuestItemCollectorTrack")) {
    // The cast is unchecked and relies on the track of this name yielding no other kind of
    // behaviour.
    const auto& collector = static_cast<const QuestItemCollectorBehaviour&>(*behaviour);
    if (collector.subItemId == item.uid() || collector.subItemId == item.itemId) {
      count += collector.itemCount;
    }
  }
  return count;
}

// Works in two stages. The first walks the arcs and their quests in order and fills `walked` and
// `maxCost`; the later loops need both complete, as they look at quests across the whole chapter.
// A fault is logged and the walk goes on, so one run reports them all.
void CheckChapter(const CatalogueEntry& entry, const ChapterData& chapter) {
  const std::string& file = entry.source;
  if (chapter.uid() != chapter.name) {
    Log::Error("{}: chapter {} has the uid \"{}\"", file, chapter.name, chapter.uid());
  }
  std::vector<Shared<QuestData>> walked;
  int maxCost = 0;
  for (size_t index = 0; index < chapter.arcs.size(); ++index) {
    const Shared<ArcData>& arc = chapter.arcs[index];
    const auto expected = [&](size_t other) {
      return std::vector<Shared<MetaGameDataGraphNode>>{chapter.arcs[other]};
    };
    // With arcs A, B and C, B must require exactly A and be followed by exactly C. A requires
    // nothing and C has nothing after it. Whole lists are compared, so a surplus neighbour is a
    // fault as much as a missing one.
    const auto required =
        index > 0 ? expected(index - 1) : std::vector<Shared<MetaGameDataGraphNode>>{};
    const auto following = index + 1 < chapter.arcs.size()
                               ? expected(index + 1)
                               : std::vector<Shared<MetaGameDataGraphNode>>{};
    if (arc->requiredItemsToUnlock != required || arc->subsequentItems != following) {
      Log::Error("{}: arc {} does not run in sequence with its neighbours", file, arc->name);
    }
    for (const Shared<QuestData>& quest : arc->quests) {
      if (quest->uid() != quest->name) {
        Log::Error("{}: quest {} has the uid \"{}\"", file, quest->name, quest->uid());
      }
      if (quest->parentContainer != arc) {
        Log::Error("{}: quest {} does not name its arc {}", file, quest->name, arc->name);
      }
      // An unlocked quest without a saved entry counts as complete, so nothing may wait on a quest
      // that the walk has not reached yet.
      for (const Shared<QuestData>& before : quest->prerequesiteQuests) {
        // `walked` also holds the quests of earlier arcs, so waiting across arcs is allowed. The
        // quest itself is added only at the end of its turn, so one that waits on itself is
        // reported, as is an empty reference.
        if (std::find(walked.begin(), walked.end(), before) == walked.end()) {
          Log::Error("{}: quest {} waits for {}, which does not come before it", file, quest->name,
                     before ? before->name : "nothing");
        }
      }
      if (quest->completeCost > 0 && !HasConfirmLook(quest->poiType)) {
        Log::Error("{}: quest {} costs stars but its bubble has no confirm look", file,
                   quest->name);
      }
      // The highest cost in the whole chapter, against which the distances between prizes are
      // measured below.
      maxCost = std::max(maxCost, quest->completeCost);
      walked.push_back(quest);
    }
  }
  // This needs a second pass, since a follower may belong to a later arc that the first walk had
  // not reached.
  for (const Shared<QuestData>& quest : walked) {
    for (const Shared<QuestData>& after : quest->subsequentQuests) {
      const auto position = std::find(walked.begin(), walked.end(), after);
      // A follower that is not in this chapter, or an empty reference, is not found and is
      // reported with the same message.
      if (position == walked.end() || position < std::find(walked.begin(), walked.end(), quest)) {
        Log::Error("{}: quest {} is followed by {}, which comes before it", file, quest->name,
                   after ? after->name : "nothing");
      }
    }
  }

  for (const Shared<QuestData>& quest : walked) {
    const auto collectible = quest.As<CollectibleQuestData>();
    if (!collectible || !collectible->itemData) continue;
    int collected = 0;
    // Collectors count wherever they are in the chapter, before or after the quest that wants the
    // items.
    for (const Shared<QuestData>& other : walked) {
      if (const auto cinematic = other.As<CinematicQuestData>()) {
        collected += CollectedBy(*cinematic, *collectible->itemData);
      }
    }
    // An item that no cinematic here collects is left alone. Once there is a collector, the sum
    // must match exactly: two collectors of 1 for a quantity of 3 are a fault.
    if (collected != collectible->itemData->totalQuantity && collected > 0) {
      Log::Error("{}: the collectors of {} collect {} of its {} items", file, quest->name,
                 collected, collectible->itemData->totalQuantity);
    }
  }

  // One spend grants one prize: no quest may cross two thresholds.
  if (const auto& track = chapter.roomRewardProgressionData) {
    // Empty until the first prize is seen, which has no earlier one to be compared with.
    std::optional<int> previous;
    for (const Shared<RoomReward>& reward : track->roomRewardDatas) {
      // With a highest cost of 3, prizes at 5 and 7 are too close: a spend that goes from 4 to 7
      // reaches both. At 5 and 8 it reaches only the first. Prizes listed in falling order give a
      // negative distance and are reported too.
      if (previous && reward->NumberOfStarsSpentToUnlockReward - *previous < maxCost) {
        Log::Error("{}: prizes at {} and {} stars are closer than a quest's {} stars", file,
                   *previous, reward->NumberOfStarsSpentToUnlockReward, maxCost);
      }
      previous = reward->NumberOfStarsSpentToUnlockReward;
    }
  }
}

void CheckStory() {
  for (const CatalogueEntry* entry : Catalogue::All()) {
    if (entry->kind != EntryKind::Asset || entry->type != "ChapterData") continue;
    if (const auto chapter = Catalogue::Load(*entry).As<ChapterData>())
      CheckChapter(*entry, *chapter);
  }
}

const Registered<ContentCheck> kStory({"story", CheckStory});

}  // namespace
}  // namespace harness
