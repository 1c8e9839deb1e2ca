/*
 * Shows one day's prizes through three stages: set-up, reveal and collection. Init spawns the
 * prize items, the reveal animation calls ShowPrizes to bring them in one after another, and
 * CollectPrizes sends them to the HUD. The end of the last two stages is raised as an event, also
 * when there are no prizes, so that a listener is not left waiting.
 */
#include "game/economy/calendar/PrizeCalendarItemContainer.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/economy/prizes/GrantRewardPopupPrize.h"
#include "game/economy/prizes/Prizes.h"

namespace quillmoor {

ENGINE_DESCRIBE(PrizeCalendarItemContainer) {
  ENGINE_FIELDS(_revealedBackground, _collectedBadge, _idleVfx, _animator, _prizeContainers);
  ENGINE_METHODS(ShowPrizes);
}

void PrizeCalendarItemContainer::Init(Ref<Transform> owner, PrizeCalendarItemState state,
                                      Shared<Sprite> background, Shared<RewardData> reward,
                                      Ref<GrantRewardPopupPrize> prizePrefab) {
  _owner = owner;
  _revealedBackground->sprite = std::move(background);
  _idleVfx->SetActive(state == PrizeCalendarItemState::Ready);
  _collectedBadge->SetActive(state == PrizeCalendarItemState::Collected);
  // The animator receives the enum's number: Hidden 0, Ready 1, Collected 2.
  _animator->SetInteger("state", static_cast<int>(state));
  // Init can run again on the same container, so the items of the previous run are removed first.
  for (const auto& item : std::exchange(_spawnedPrizes, {})) {
    if (item) Destroy(item->sceneObject);
  }

  // A hidden day is given no reward, so it spawns nothing that could give its prize away.
  const auto prizes = PrizesOf(state == PrizeCalendarItemState::Hidden ? nullptr : reward);
  for (size_t i = 0; i < _prizeContainers.size(); ++i) {
    _prizeContainers[i]->sceneObject->SetActive(i < prizes.size());
    if (i >= prizes.size()) continue;
    const auto item = _spawnedPrizes.emplace_back(Instantiate(prizePrefab, _prizeContainers[i]));
    item->Init(prizes[i]);
    if (state == PrizeCalendarItemState::Collected) item->ShowOnlyIcon();
  }
}

void PrizeCalendarItemContainer::RevealPrize() { _animator->SetTrigger("reveal"); }

void PrizeCalendarItemContainer::ShowPrizes() {
  if (_spawnedPrizes.empty()) return OnRevealFinished();
  // The last item starts latest, so its end stands for the whole reveal. Three prizes start at 0,
  // 0.25 and 0.5 seconds.
  _spawnedPrizes.back()->OnIntroductionAnimationFinished.Add(this, [this] { OnRevealFinished(); });
  for (size_t i = 0; i < _spawnedPrizes.size(); ++i)
    _spawnedPrizes[i]->Show(float(i) * PRIZE_SHOW_DELAY);
}

void PrizeCalendarItemContainer::CollectPrizes() {
  _idleVfx->SetActive(false);
  _collectedBadge->SetActive(true);
  // Counted in full before the first flight, so that a prize which lands at once cannot end the
  // collection while others have yet to start.
  _numPrizesRemaining = std::ssize(_spawnedPrizes);
  if (_spawnedPrizes.empty()) return OnPrizeFinishedCollect();
  for (const auto& item : _spawnedPrizes) {
    item->OnBeganHittingUi.Add(item, &GrantRewardPopupPrize::UpdateUi);
    item->OnFinishedHittingUi.Add(this, &Self::OnPrizeLanded);
    item->FlyToHUD(_owner);
  }
}

void PrizeCalendarItemContainer::OnPrizeLanded() {
  if (--_numPrizesRemaining == 0) OnPrizeFinishedCollect();
}

}  // namespace quillmoor
