/*
 * Builds a journey's milestone bar: one dot for each prize that sits on a level, placed along the
 * bar in proportion to that level, with a progress bar showing the current walk. The bar drops its
 * old dots and makes new ones on every call, finds each level's track node, and asks the journey
 * whether that prize is still uncollected. It hands the result to the dot, which only dresses
 * itself: tooltip, background sprite and highlight animation.
 */
#include "game/events/offmap/EventMatch3OffMapEventProgress.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/events/prizetrack/PrizeTrackData.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/meta/tooltips/ScreenToolTipManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/widgets/ProgressBar.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3OffMapEventProgressDot) {
  ENGINE_FIELDS(_prizeParent, _backgroundImage, _animator);
}
ENGINE_DESCRIBE(EventMatch3OffMapEventProgress) {
  ENGINE_FIELDS(_offMapDotPrefab, _milestoneDotParent, _milestonesTrackerProgressBar);
}

const int EventMatch3OffMapEventProgressDot::HIGHLIGHT_ANIM = Animator::StringToHash("Highlight");

// Each part of the look is optional: a dot without a tooltip service, skin sprite or animator
// keeps what its prefab shows.
void EventMatch3OffMapEventProgressDot::Initialize(Shared<EventInstanceMatch3OffMap> journey,
                                                   Shared<PrizeTrackNode> node, bool claimed,
                                                   bool highlight) {
  _offMapEventInstance = journey;
  _prizeTrackNode = node;
  const auto toolTips = Service::Get<ScreenToolTipManager>();
  if (toolTips && _prizeParent && node)
    toolTips->CreateNewScreenToolTip(_prizeParent, node->rewardToGrant.As<MultiPrizeRewardData>(),
                                     Vec3{}, false, false, false, false, false, false, claimed,
                                     true, ScreenToolTipBoundary::None);
  const auto skin = journey ? journey->offMapSkinData() : nullptr;
  if (_backgroundImage && skin && skin->milestoneBackgroundSprite())
    _backgroundImage->SetSprite(skin->milestoneBackgroundSprite());
  if (_animator) _animator->SetBool(AnimatorId(HIGHLIGHT_ANIM), highlight);
}

void EventMatch3OffMapEventProgress::Initialize(Shared<EventInstanceMatch3OffMap> journey,
                                                Shared<PrizeTrackProcessor> track,
                                                int currentProgress, int /*maxProgress*/,
                                                int totalLevelsToComplete) {
  // The old dots go before the early return below, so a call without a track or levels leaves no
  // stale milestones behind.
  for (const auto& dot : _dots)
    if (dot) Destroy(dot->sceneObject);
  _dots.clear();
  if (!track || totalLevelsToComplete <= 0) return;
  const auto nodes = track->GetPrizeTrackNodes();
  const float width = _milestoneDotParent ? _milestoneDotParent->Size().x : 0.f;
  bool highlighted = false;
  // Levels count from 1 to match the nodes' thresholds, so a prize at 0 or beyond the last level
  // gets no dot.
  for (int i = 1; i <= totalLevelsToComplete; ++i) {
    const auto node = std::ranges::find_if(nodes, [i](const Shared<PrizeTrackNode>& each) {
      return each && each->currencyToObtain == i;
    });
    if (node == nodes.end() || !_offMapDotPrefab || !_milestoneDotParent) continue;
    const Ref<SceneObject> made = Instantiate(_offMapDotPrefab, _milestoneDotParent, false);
    const auto dot = made ? made->GetComponent<EventMatch3OffMapEventProgressDot>() : nullptr;
    if (!dot) continue;
    // Level i sits at i / total of the parent's width: at width 600 with 20 levels, level 5 lands
    // at x = 150 and level 20 at the right end. The prefab's own height is kept.
    const Vec3 place = made->transform->LocalPosition();
    made->transform->SetLocalPosition(
        {width * float(i) / float(totalLevelsToComplete), place.y, 0});
    // Without a journey a prize counts as claimed, so nothing is highlighted.
    const bool claimed = !journey || !journey->GetUncollectedPrizeAtProgressValue(i);
    // Only the lowest unclaimed prize is lit. With prizes at 3, 6 and 9 and the first one claimed,
    // 6 is lit and 9 is not.
    const bool highlight = !claimed && !highlighted;
    highlighted = highlighted || highlight;
    dot->Initialize(journey, *node, claimed, highlight);
    _dots.push_back(dot);
  }
  if (_milestonesTrackerProgressBar)
    _milestonesTrackerProgressBar->SetValue(float(currentProgress), float(totalLevelsToComplete));
}

}  // namespace quillmoor
