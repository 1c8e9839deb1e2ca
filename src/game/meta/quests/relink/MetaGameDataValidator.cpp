/*
 * Repairs saved chapter progress against the quest graph. For an estate chapter it goes through
 * the deco sets paid in full, settles their choices and gives back stars spent beyond the total.
 * For other chapters it works out what the completed quests should have cost and spends the
 * difference on the room's track, prize by prize. Progress on that track is only raised here,
 * never lowered.
 */
#include "game/meta/quests/relink/MetaGameDataValidator.h"

#include <deque>

#include "game/config/abtest/ABTestService.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/progression/UpdateProgressAndGrantRewardsAsyncOperation.h"
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

MetaGameDataValidator::MetaGameDataValidator(Shared<MemoryCard> memoryCard,
                                             Shared<ChapterList> chapterList)
    : _memoryCard(std::move(memoryCard)), _chapterList(std::move(chapterList)) {}

bool MetaGameDataValidator::SetInProgressChapter(std::string chapterId) {
  if (!_memoryCard || !_memoryCard->metaGame || !_chapterList) return false;
  save::MetaGameSave& save = *_memoryCard->metaGame;
  const std::string saved = save.GetInProgressChapter();
  // With nothing saved the floor is -1, below the first chapter's index 0. With index 3 saved, 2
  // is refused, while 3 and 4 are stored.
  const int current = saved.empty() ? -1 : _chapterList->GetIndexOfChapter(saved);
  const int next = _chapterList->GetIndexOfChapter(chapterId);
  if (next < current) return false;
  save.SetInProgressChapter(std::move(chapterId));
  return true;
}

Task<> MetaGameDataValidator::ValidateAndSynchronizeChapterProgress(
    Shared<RoomProgressionManager> progressionManager, Shared<ChapterData> currentChapterData,
    std::vector<Shared<QuestData>> inProgressQuests) {
  if (!progressionManager || !currentChapterData) co_return;
  // The estate keeps a track for each deco set, so the room track passed in is not used on this
  // path.
  if (currentChapterData->chapterType == ChapterType::VastmarkEstate) {
    ValidateEstate(progressionManager, currentChapterData);
    co_return;
  }
  co_await SynchronizeRoomProgress(progressionManager, currentChapterData, inProgressQuests);
}

void MetaGameDataValidator::ValidateEstate(Shared<RoomProgressionManager> /*progressionManager*/,
                                           Shared<ChapterData> chapterData) {
  const auto decoration = Service::Get<MetaDecoService>();
  if (!decoration) return;
  // Sets name their chapter by uid; the estate's content keeps its asset name equal to it.
  for (const Shared<DecoSet>& set :
       decoration->GetDecoSetsForLocation(chapterData->name, true, true)) {
    const Shared<RoomProgressionManager> track = set ? set->roomProgressionManager : nullptr;
    // Sets without a track, or still short of their total, are left alone: 15 of 20 stars spent is
    // skipped, 20 of 20 goes on.
    if (!track || track->GetSpentStars() < track->GetTotalStars()) continue;
    // A set bought in full: every choice still for sale counts as bought.
    for (const DecoSetChoiceBundle& bundle : set->decoChoicesReferences) {
      const DecoChoiceState state =
          decoration->GetDecoChoiceState(bundle.decoChoiceId, DecoChoiceState::Purchasable);
      // Relies on the order of the enum: states up to and including `Purchasable` are raised to
      // `Seen`, and later ones keep their value.
      if (state <= DecoChoiceState::Purchasable) {
        decoration->SetDecoChoiceState(bundle.decoChoiceId, DecoChoiceState::Seen);
      }
    }
    const int overSpent = track->GetSpentStars() - track->GetTotalStars();
    const auto inventory = Service::Get<InventoryService>();
    // The refund and the lowering of the meter belong together. With 23 spent of 20, 3 stars go
    // back to the inventory and the meter returns to 20, so a second run finds nothing more to
    // refund. Without an inventory the meter keeps its excess, and the stars are not lost.
    if (overSpent > 0 && inventory) {
      inventory->AddStars(overSpent);
      track->SetMetaRoomProgressDataStars(track->GetTotalStars());
    }
  }
}

Task<> MetaGameDataValidator::SynchronizeRoomProgress(
    Shared<RoomProgressionManager> progressionManager, Shared<ChapterData> currentChapterData,
    std::vector<Shared<QuestData>> inProgressQuests) {
  int current = progressionManager->GetSpentStars();
  const int target = CalculateSpentStars(currentChapterData, inProgressQuests);
  // One prize threshold at a time, so that each prize is granted in its turn.
  while (current < target) {
    const Shared<RoomReward> prize = progressionManager->GetNextRoomPrize();
    // Each step ends above `current`, so the loop comes to an end. At 4 spent with a target of 12
    // and the next prize at 7, the step is 3 stars. With no prize ahead, or one whose threshold is
    // already reached, the step goes straight to the target.
    const int next = prize && prize->NumberOfStarsSpentToUnlockReward > current
                         ? std::min(target, prize->NumberOfStarsSpentToUnlockReward)
                         : target;
    // Waited for before the next turn, because the next prize is asked of the same track that this
    // operation advances.
    co_await ProgressSpendOperation::Start(Service::Get<ABTestService>(), _memoryCard,
                                           Service::Get<RewardService>(), progressionManager,
                                           next - current, SharedFrom(this))
        ->Wait();
    current = next;
  }
}

// Walks back breadth first from the quests in progress through their prerequisites, adding the
// cost of the complete ones, then adds the arcs that come before the arc where the walk ends.
int MetaGameDataValidator::CalculateSpentStars(
    const Shared<ChapterData>& currentChapterData,
    const std::vector<Shared<QuestData>>& inProgressQuests) const {
  std::deque<Shared<QuestData>> queue(inProgressQuests.begin(), inProgressQuests.end());
  std::vector<Shared<QuestData>> visited;
  int sum = 0;
  Shared<QuestData> root;
  while (!queue.empty()) {
    const Shared<QuestData> quest = queue.front();
    queue.pop_front();
    if (quest->IsComplete(false)) sum += quest->completeCost;
    if (std::find(visited.begin(), visited.end(), quest) == visited.end()) visited.push_back(quest);
    if (quest->prerequesiteQuests.empty()) {
      // A quest without prerequisites is where a branch begins. If there are several, the last one
      // taken from the queue decides the arc.
      root = quest;
      continue;
    }
    for (const Shared<QuestData>& prerequisite : quest->prerequesiteQuests) {
      // Marked as soon as it is queued, so a prerequisite shared by two quests is added by this
      // loop once, and a cycle cannot keep the walk going.
      if (std::find(visited.begin(), visited.end(), prerequisite) != visited.end()) continue;
      visited.push_back(prerequisite);
      queue.push_back(prerequisite);
    }
  }
  Shared<ArcData> limitArc;
  if (root && currentChapterData) {
    for (const Shared<ArcData>& arc : currentChapterData->arcs) {
      if (std::find(arc->quests.begin(), arc->quests.end(), root) != arc->quests.end()) {
        limitArc = arc;
        break;
      }
    }
  }
  // With no quests in progress there is no root and the limit stays null, so every arc of the
  // chapter is counted.
  return sum + CalculateArcCost(currentChapterData, limitArc);
}

int MetaGameDataValidator::CalculateArcCost(const Shared<ChapterData>& sourceChapterData,
                                            const Shared<ArcData>& limitArcData) const {
  if (!sourceChapterData) return 0;
  int sum = 0;
  for (const Shared<ArcData>& arc : sourceChapterData->arcs) {
    // Earlier arcs count in full, with no look at whether their quests are complete. Arcs costing
    // 5, 7 and 4 with the third as the limit give 12.
    if (arc == limitArcData) break;
    for (const Shared<QuestData>& quest : arc->quests) sum += quest->completeCost;
  }
  return sum;
}

}  // namespace quillmoor
