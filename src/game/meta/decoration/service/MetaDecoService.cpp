/*
 * Runs the estate's decoration mode: it loads the sets, finds the active one by date, answers for
 * the state of each choice and carries out purchases. The constructor starts the load at once or
 * waits for the player's level, and LoadDecoSetsAsync then builds a list of copies sorted by start
 * date, on which the active, next and previous lookups rely. Choice states come from the saved
 * inventory, overlaid by choices being bought and by sets that have not started. A purchase
 * updates the inventory, moves the set's prize track on and then raises events.
 */
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/service/DecoHud.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/Downloads.h"
#include "engine/reflect/Describe.h"
#include "game/config/abtest/ABTestService.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/meta/decoration/handlers/MetaDecoChoiceUIHandler.h"
#include "game/meta/decoration/inventory/DecoChoiceInventory.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/redeco/RedecoManager.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoServiceConfig.h"
#include "game/meta/decoration/ui/DecoSetStoreFrontPopup.h"
#include "game/meta/progression/UpdateProgressAndGrantRewardsAsyncOperation.h"
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/VastmarkEstateQuestData.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/chapters/ChapterManager.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/meta/world/story/MetaSystemController.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/notifications/PushNotificationsService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/ScreenOperations.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/tophud/TopHudInventoryButton.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaDecoService) {}

namespace {

using Status = MetaDecoService::InitializationStatus;

void ReportNonFatal(std::string_view title, std::string_view message) {
  Log::Warning("[MetaDecoService] {}: {}", title, message);
  if (const auto reporter = Service::Get<ILogReporter>())
    reporter->ReportNonFatalState(title, message);
}

// Must agree with DecoSet::IsComplete, which tests for the same two states.
bool IsOwned(DecoChoiceState state) {
  return state == DecoChoiceState::Unlocked || state == DecoChoiceState::Seen;
}

/// The chapter's manager of the story world, if one is registered.
Ref<ChapterManager> GetChapterManager(const Shared<MetaGameService>& metaGameService) {
  if (!metaGameService) return nullptr;
  const auto controller = metaGameService->GetController<MetaSystemController>();
  if (!controller) return nullptr;
  return controller->GetManager(MetaSystemControllerSource::Chapter).As<ChapterManager>();
}

}  // namespace

MetaDecoService::MetaDecoService(
    Shared<MetaDecoServiceConfig> config, Shared<MemoryCard> memoryCard,
    Shared<DecoChoiceInventory> decoChoiceInventory,
    Shared<DecoChoiceInventoryController> decoChoiceInventoryController,
    Shared<ABTestService> abTestService, Shared<TimeService> timeService,
    Shared<LocalizationService> localizationService, Shared<InventoryService> inventoryService,
    Shared<MetaGameService> metaGameService, Shared<RewardService> rewardService,
    Shared<ZuraService> zuraService, Shared<SocialService> socialService)
    : _decoServiceConfig(std::move(config)),
      _memoryCard(std::move(memoryCard)),
      _decoChoiceInventory(std::move(decoChoiceInventory)),
      _decoChoiceInventoryController(std::move(decoChoiceInventoryController)),
      _abTestService(std::move(abTestService)),
      _timeService(std::move(timeService)),
      _localizationService(std::move(localizationService)),
      _inventoryService(std::move(inventoryService)),
      _metaGameService(std::move(metaGameService)),
      _rewardService(std::move(rewardService)),
      _zuraService(std::move(zuraService)),
      _socialService(std::move(socialService)) {
  if (_socialService)
    _socialService->OnSocialServiceMemoryCardUpdateOccured.Add(
        this, &MetaDecoService::HandleOnMemoryCardUpdated);
  if (_abTestService)
    _abTestService->VariantsUpdated.Add(this, &MetaDecoService::HandleOnVariantsUpdated);
  // A plain assignment, so it has to come before the load, whose steps add their own flags on top.
  _initializationStatus = Status::BasicSetupCompleted;

  const int level = GetPlayerLevel();
  const int required = _decoServiceConfig ? _decoServiceConfig->vastmarkEstateRequiredLevel : 0;
  const int minDownload =
      _decoServiceConfig ? _decoServiceConfig->vastmarkEstateMinDownloadLevel : 0;
  // Loading waits only while the level is below both limits. With limits of 20 and 15, level 14
  // waits and level 15 loads at once. Without a configuration both limits are 0 and nothing waits.
  if (level < required && level < minDownload) {
    MetaGameController::OnMinLevelReached.Add(this, &MetaDecoService::HandleOnLevelReached);
    // Remembered so that HandleOnLevelReached detaches the handler once, and only if it was
    // attached.
    _levelGateSubscribed = true;
  } else {
    LoadAndInitializeAssets();
  }
  // Not tied to the level, unlike the sets.
  LoadReplacementRewards();
}

MetaDecoService::~MetaDecoService() = default;

int MetaDecoService::GetPlayerLevel() const {
  if (!_memoryCard || !_memoryCard->planetProgression) return 0;
  // The index counts from 0 and is negative when no level is finished, so an index of 4 gives
  // level 5 and a negative one gives 0.
  const int index = _memoryCard->planetProgression->LastLevelIndexFinished("Primary", "levelNodes");
  return index < 0 ? 0 : index + 1;
}

void MetaDecoService::HandleOnLevelReached() {
  if (!_decoServiceConfig || GetPlayerLevel() < _decoServiceConfig->vastmarkEstateMinDownloadLevel)
    return;
  // The flag tells whether a download was still needed when this load began. If so, the
  // subscription stays and the next level reached repeats the load; once nothing was pending, the
  // handler is removed. A load that throws never calls back, so it keeps the subscription as well.
  LoadAndInitializeAssets(Bind(this, [this](bool pending) {
    if (pending || !_levelGateSubscribed) return;
    MetaGameController::OnMinLevelReached.Remove(this, &MetaDecoService::HandleOnLevelReached);
    _levelGateSubscribed = false;
  }));
}

void MetaDecoService::LoadAndInitializeAssets(Action<bool> onCompleted) {
  // The task is dropped on purpose of the signature: callers learn the outcome through the
  // callback, and failures are caught inside the coroutine.
  LoadAndInitializeAssetsAsync(std::move(onCompleted));
}

Task<> MetaDecoService::LoadAndInitializeAssetsAsync(Action<bool> onCompleted) {
  try {
    // Asked before the download starts, because afterwards the answer would no longer tell whether
    // this load had found something to fetch.
    const bool pending = co_await HasContentPendingDownload();
    // The sets do not wait for the estate's download; the callback below waits for both.
    co_await WhenAll(
        std::vector<Task<>>{LoadDecoSetsAsync(), DownloadVastmarkEstateComponentsAsync()});
    ReleaseAssetsToDownloadOperation();
    if (onCompleted) onCompleted(pending);
  } catch (const std::exception& error) {
    Log::Info("[MetaDecoService] The start-up load ended: {}", error.what());
  }
}

Task<bool> MetaDecoService::HasContentPendingDownload() {
  // Asked anew each time: a size held from an earlier question would answer for a download that
  // has since finished or started.
  try {
    const int64_t bytes = co_await Downloads::PendingBytesAsync({VASTMARK_ESTATE_ASSETS_LABEL});
    // One byte left to fetch is enough to count as pending.
    co_return bytes >= 1;
  } catch (const std::exception& error) {
    ReportNonFatal("Failed to check download for VastmarkEstate", error.what());
    // After a failed check the callers carry on as if nothing were pending.
    co_return false;
  }
}

void MetaDecoService::ReleaseAssetsToDownloadOperation() {}

Task<> MetaDecoService::LoadDecoSetsAsync() {
  const auto handle = Assets::LoadLabel<DecoSet>(DECO_SETS_LABEL);
  std::vector<Shared<DecoSet>> loaded;
  std::string error;
  // A failure is kept as text instead of ending the function, so that the list is still replaced
  // and listeners are still told at the end.
  try {
    loaded = co_await handle.AsTask();
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  std::vector<Shared<DecoSet>> sets;
  for (const auto& asset : loaded) {
    if (!asset || !asset->isEnabled) continue;
    // Works on a copy, so that the key and the test overrides written below do not change the
    // loaded asset.
    const Shared<DecoSet> copy = asset->CloneSet();
    // The key the player kept replaces the asset's own, even when it is empty. The test overrides
    // run after it, so whatever they write comes last.
    copy->decoChoicesOverrideDataKey =
        _decoChoiceInventory ? _decoChoiceInventory->GetDecoSetChoicesOverrideKey(copy->uid()) : "";
    if (_abTestService) _abTestService->PerformOverrides(Ref<Object>(copy.get()));
    // Started but not awaited: the set joins the list while its prize track may still be loading,
    // so roomProgressionManager can be null for a while.
    copy->LoadRoomProgressionManager(_memoryCard, _rewardService);
    sets.push_back(copy);
  }
  // The former list stays in use until the new one is complete.
  _decoSets = std::move(sets);
  // Runs before the sort, so the order follows the start dates as they stand after the overrides.
  HandleOnVariantsUpdated();
  // GetActiveDecoSet, GetNextDecoSet and GetPreviousDecoSet depend on this order. The sort is
  // stable, so sets with equal dates keep the order in which they were loaded.
  std::stable_sort(_decoSets.begin(), _decoSets.end(),
                   [](const Shared<DecoSet>& a, const Shared<DecoSet>& b) {
                     return a->startDate().ToUniversalTime() < b->startDate().ToUniversalTime();
                   });
  if (!error.empty()) ReportNonFatal("Meta Deco Service Init Fail", error);
  // The flag needs a load without error, yet the event below is raised either way, so listeners
  // must look at the status and not take the event as success.
  if (error.empty() && handle.Succeeded()) AddStatus(Status::DecoSetsCreated);
  OnDecoServiceFinishLoading(_initializationStatus);
}

Task<> MetaDecoService::DownloadVastmarkEstateComponentsAsync() {
  if (!co_await HasContentPendingDownload()) {
    // With nothing to fetch, the content counts as downloaded already.
    AddStatus(Status::VastmarkEstateDownloaded);
    ReleaseAssetsToDownloadOperation();
    co_return;
  }
  try {
    const Shared<Download> download = Downloads::Start({VASTMARK_ESTATE_ASSETS_LABEL});
    const bool succeeded = co_await download->AsTask();
    // Turns a plain failure into an exception, so both ways of failing share the one report below.
    if (!succeeded) throw std::runtime_error(download->error);
    AddStatus(Status::VastmarkEstateDownloaded);
  } catch (const std::exception& error) {
    ReportNonFatal("Failed to download the VastmarkEstate", error.what());
  }
  ReleaseAssetsToDownloadOperation();
  // Raised after success and failure alike; the Downloaded flag tells them apart.
  OnDecoServiceFinishLoading(_initializationStatus);
}

void MetaDecoService::LoadReplacementRewards() {
  // Runs in the background, so _replacementRewards is not assigned until the asset arrives.
  Assets::Load<ReplacementRewards>(REPLACEMENT_REWARDS_PATH)
      .Then(this, [this](Shared<ReplacementRewards> rewards) { _replacementRewards = rewards; });
}

void MetaDecoService::UpdateDecoMemoryCard(bool withLocalMemory) {
  if (_decoChoiceInventoryController)
    _decoChoiceInventoryController->ResolveConflict(withLocalMemory);
}

void MetaDecoService::AddStatus(InitializationStatus flag) {
  // The statuses are bit flags, and joining them with OR keeps the earlier ones, so the sets and
  // the download may finish in either order.
  _initializationStatus = InitializationStatus(int(_initializationStatus) | int(flag));
}

void MetaDecoService::SaveInventory() {
  if (_decoChoiceInventory) _decoChoiceInventory->SaveGame(true);
}

// Sets.

Shared<DecoSet> MetaDecoService::GetDecoSet(const std::string& decoSetUid) const {
  // An empty uid means no set, as SetLastSeenDecoSet stores it for null.
  if (decoSetUid.empty()) return nullptr;
  for (const auto& set : _decoSets)
    if (set->uid() == decoSetUid) return set;
  return nullptr;
}

bool MetaDecoService::IsDecoSetUnlocked(const Shared<DecoSet>& decoSet) const {
  if (!decoSet) return false;
  // Prefers the server's time to the device's clock, which is used only when there is no time
  // service.
  const DateTime now = _timeService ? _timeService->GetServerTimeUtc() : DateTime::UtcNow();
  // The start moment itself counts: a set is unlocked from exactly that time on.
  return decoSet->startDate().ToUniversalTime() <= now;
}

Shared<DecoSet> MetaDecoService::GetActiveDecoSet(bool ignorePremiumDecoSets) const {
  // Walks from the latest start date backwards, so the first set that has started is the newest
  // one. With starts on days 10, 20 and 30, day 25 skips the third set and returns the second.
  for (auto set = _decoSets.rbegin(); set != _decoSets.rend(); ++set) {
    if (!IsDecoSetUnlocked(*set)) continue;
    // A premium set is passed over here, and the search goes on to the set before it.
    if (ignorePremiumDecoSets && (*set)->isPremium) continue;
    return *set;
  }
  return nullptr;
}

Shared<DecoSet> MetaDecoService::GetNextDecoSet(const Shared<DecoSet>& decoSet) const {
  if (!decoSet) return nullptr;
  // Compares pointers, so the argument must be one of this service's copies; the asset a copy was
  // made from is not found.
  const auto found = std::find(_decoSets.begin(), _decoSets.end(), decoSet);
  // A set that is not in the list counts as standing before the first.
  const auto next = found == _decoSets.end() ? _decoSets.begin() : found + 1;
  return next == _decoSets.end() ? nullptr : *next;
}

Shared<DecoSet> MetaDecoService::GetPreviousDecoSet(const Shared<DecoSet>& decoSet) const {
  if (!decoSet) return nullptr;
  const auto found = std::find(_decoSets.begin(), _decoSets.end(), decoSet);
  // Unlike in GetNextDecoSet, a set outside the list has no neighbour here, and neither has the
  // first one.
  if (found == _decoSets.end() || found == _decoSets.begin()) return nullptr;
  return *(found - 1);
}

std::vector<Shared<DecoSet>> MetaDecoService::GetDecoSetsForLocation(
    const std::string& targetChapterUid, bool onlyUnlockedDecoSets,
    bool ignorePremiumDecoSets) const {
  std::vector<Shared<DecoSet>> sets;
  // Without this test an empty uid would match the sets that name no chapter.
  if (targetChapterUid.empty()) return sets;
  // The result keeps the order of the list, by start date.
  for (const auto& set : _decoSets) {
    if (set->targetChapterData != targetChapterUid) continue;
    if (onlyUnlockedDecoSets && !IsDecoSetUnlocked(set)) continue;
    if (ignorePremiumDecoSets && set->isPremium) continue;
    sets.push_back(set);
  }
  return sets;
}

bool MetaDecoService::HasCompletedDecoSet(const Shared<DecoSet>& decoSet) {
  // No set leaves nothing to complete, so null answers true, as does a set without bundles.
  if (!decoSet) return true;
  // Goes through the service's own state lookup, so a choice still being bought counts as owned;
  // DecoSet::IsComplete asks the inventory alone.
  for (const DecoSetChoiceBundle& bundle : decoSet->decoChoicesReferences)
    if (!IsOwned(GetDecoChoiceState(bundle.decoChoiceId, DecoChoiceState::Purchasable)))
      return false;
  return true;
}

std::optional<TimeSpan> MetaDecoService::GetTimeRemainingInDecoSet(const Shared<DecoSet>& decoSet,
                                                                   bool ignoreCompletedDecoSet,
                                                                   bool ignoreWarningTimeSpan) {
  const Shared<DecoSet> next = GetNextDecoSet(decoSet);
  // A set ends when the next one starts, so without a next set, or with one already started, there
  // is no time left to tell.
  if (!next || IsDecoSetUnlocked(next)) return std::nullopt;
  // The flag switches this test off: when it is false, a completed set reports no remaining time.
  if (!ignoreCompletedDecoSet && HasCompletedDecoSet(decoSet)) return std::nullopt;
  const DateTime localNow = _timeService ? _timeService->GetServerTimeLocal() : DateTime::Now();
  // Both sides are in local time, so the time zone cancels out of the difference.
  const TimeSpan remaining = next->startDate().ToLocalTime() - localNow;
  const std::optional<TimeSpan> window =
      _decoServiceConfig ? _decoServiceConfig->minimumWarningTimeSpan() : std::nullopt;
  // With a window of 3 days, 2 days left are returned and 5 days are withheld, unless the caller
  // ignores the window. Without a window the time is returned in every case.
  if (!window || remaining <= *window || ignoreWarningTimeSpan) return remaining;
  return std::nullopt;
}

void MetaDecoService::SetupWarningAlerts() {
  const Shared<DecoSet> active = GetActiveDecoSet(true);
  // Nothing is scheduled for a player who has not been introduced to the estate, who lacks the
  // level or who was already warned about this set.
  if (!HasViewedVastmarkEstateIntroTutorials() || !IsVastmarkEstateUnlocked() || !active ||
      HasWarnedPlayerOfActiveDecoSetEnding())
    return;
  // The first flag makes a completed set yield nothing, so its owner is not warned; the second
  // returns the time even when the end is far off, since the warning is to be scheduled ahead.
  const std::optional<TimeSpan> remaining = GetTimeRemainingInDecoSet(active, false, true);
  const std::optional<TimeSpan> window =
      _decoServiceConfig ? _decoServiceConfig->minimumWarningTimeSpan() : std::nullopt;
  if (!remaining || !window) return;
  const DateTime utcNow = _timeService ? _timeService->GetServerTimeUtc() : DateTime::UtcNow();
  const DateTime endTime = utcNow + *remaining;
  // With 5 days left and a window of 3, the warning falls 2 days from now. With 1 day left it
  // would lie in the past, so it is moved up to the present.
  const DateTime warningTime = std::max(endTime - *window, utcNow);
  const auto game = GameManager::Instance();
  const Ref<PushNotificationsService> notifications =
      game ? game->pushNotificationsService : nullptr;
  if (!notifications) return;
  // The configuration needs no further null check, because a window exists only when it does.
  notifications->SchedulePushNotification(
      active->uid(), _decoServiceConfig->ExpiringWarningPushNotificationMessage.title,
      _decoServiceConfig->ExpiringWarningPushNotificationMessage.body, warningTime);
  // The second message is set for the moment the active set ends, which is when the next one
  // starts.
  notifications->SchedulePushNotification(
      active->uid(), _decoServiceConfig->NewDecosAnnouncementPushNotificationMessage.title,
      _decoServiceConfig->NewDecosAnnouncementPushNotificationMessage.body, endTime);
}

bool MetaDecoService::HasWarnedPlayerOfActiveDecoSetEnding() {
  const Shared<DecoSet> active = GetActiveDecoSet(true);
  // Without an active set there is nothing to warn about, so the answer is that the warning is
  // done.
  if (!active) return true;
  return _decoChoiceInventory && _decoChoiceInventory->GetLastWarnedDecoSet() == active->uid();
}

void MetaDecoService::UpdateLastWarnedDecoSetToActiveSet() {
  const Shared<DecoSet> active = GetActiveDecoSet(true);
  if (!active || !_decoChoiceInventory) return;
  // Stores the uid and not a mere flag, so the next active set counts as not yet warned about.
  _decoChoiceInventory->SetLastWarnedDecoSet(active->uid());
  SaveInventory();
}

void MetaDecoService::ClearLastWarnedDecoSet() {
  if (!_decoChoiceInventory) return;
  _decoChoiceInventory->SetLastWarnedDecoSet("");
  SaveInventory();
}

Shared<DecoSet> MetaDecoService::GetLastSeenDecoSet() {
  // Null when no set was recorded, and also when the recorded one is no longer in the list.
  return _decoChoiceInventory ? GetDecoSet(_decoChoiceInventory->GetLastSeenDecoSet()) : nullptr;
}

void MetaDecoService::SetLastSeenDecoSet(const Shared<DecoSet>& decoSet) {
  if (!_decoChoiceInventory) return;
  _decoChoiceInventory->SetLastSeenDecoSet(decoSet ? decoSet->uid() : "");
  SaveInventory();
}

bool MetaDecoService::HasNewDecoSet() {
  if (!HasViewedVastmarkEstateIntroTutorials() || !IsVastmarkEstateUnlocked()) return false;
  // Both sides come from the same list, so comparing pointers is enough. A player with no recorded
  // set sees any active set as new; with neither an active nor a recorded set the answer is false.
  return GetActiveDecoSet(true) != GetLastSeenDecoSet();
}

std::string MetaDecoService::GetActiveDecoSetChapter() const {
  const Shared<DecoSet> active = GetActiveDecoSet(true);
  return active ? active->targetChapterData : "";
}

bool MetaDecoService::IsVastmarkEstateUnlocked() const {
  // Without a configuration the estate stays locked at every level.
  return _decoServiceConfig && GetPlayerLevel() >= _decoServiceConfig->vastmarkEstateRequiredLevel;
}

bool MetaDecoService::HasViewedVastmarkEstateIntroTutorials(bool ignoreTutorialSecondStage) const {
  if (!_decoServiceConfig || !_memoryCard || !_memoryCard->tutorials) return false;
  using Type = save::Tutorials::TriggerType;
  // The trigger is stored under the required level written as text, so a limit of 20 looks for
  // "20".
  const std::string first = std::to_string(_decoServiceConfig->vastmarkEstateRequiredLevel);
  if (!_memoryCard->tutorials->HasExecutedTrigger(first, Type::MinLevelReached)) return false;
  // The second stage is the first loading of the estate's chapter section; the flag lets a caller
  // do without it.
  return ignoreTutorialSecondStage ||
         _memoryCard->tutorials->HasExecutedTrigger("VESection", Type::ChapterLocationLoaded);
}

bool MetaDecoService::IsVastmarkEstateActive(bool ignoreTutorialSecondStage) const {
  return HasViewedVastmarkEstateIntroTutorials(ignoreTutorialSecondStage) &&
         IsVastmarkEstateUnlocked();
}

Task<Ref<DecoSetStoreFrontPopup>> MetaDecoService::OpenDecoSetStoreFront(
    Ref<ChapterManager> chapterManager, Shared<ChapterData> targetChapterData) {
  if (!targetChapterData) co_return nullptr;
  const Ref<RedecoManager> redecoManager =
      _metaGameService ? _metaGameService->GetController<RedecoManager>() : nullptr;
  const std::vector<Shared<DecoSet>> sets =
      GetDecoSetsForLocation(targetChapterData->uid(), true, true);
  // Without a started, non-premium set for the chapter no window is opened, and the caller gets
  // null.
  if (sets.empty()) co_return nullptr;
  auto configuration = std::make_shared<DecoSetStoreFrontPopup::DecoSetStoreFrontConfiguration>(
      DecoSetStoreFrontPopup::DecoSetStoreFrontConfiguration{
          SharedFrom(this).As<MetaDecoService>(), _metaGameService, chapterManager, redecoManager,
          targetChapterData, sets});
  // Only a front that contains the active set marks it as seen, after which HasNewDecoSet answers
  // false. This happens before the window opens, so it holds even if opening fails.
  if (const Shared<DecoSet> active = GetActiveDecoSet(true);
      std::find(sets.begin(), sets.end(), active) != sets.end())
    SetLastSeenDecoSet(active);
  const OpenScreenAsyncOperation open("DecoSetStoreFrontPopup",
                                      OpenScreenAsyncOperation::AwaitConfiguration::OnPreShow);
  const Ref<Window> window = co_await open.AsTask();
  const Ref<DecoSetStoreFrontPopup> popup =
      window ? window->windowLogic.As<DecoSetStoreFrontPopup>() : nullptr;
  // The popup is filled before it is returned, so the caller receives it ready. A window that did
  // not open, or one with other logic, gives null.
  if (popup) co_await popup->PopulateForLocation(configuration);
  co_return popup;
}

std::string MetaDecoService::GetVastmarkEstateLocationZuraId(const std::string& chapterUid) const {
  const Ref<MetaGameController> controller =
      _metaGameService ? _metaGameService->GetController<MetaGameController>() : nullptr;
  // The chapter's own uid stands in when the list, the item or its id is missing, so the events
  // still carry a location.
  if (controller && controller->chapterList())
    if (const auto item = controller->chapterList()->FindChapterListItem(chapterUid, nullptr);
        item && !item->zuraId.empty())
      return item->zuraId;
  return chapterUid;
}

void MetaDecoService::HandleOnVariantsUpdated() {
  if (!_abTestService) return;
  // The overrides are written into the shared objects themselves, so whoever holds the
  // configuration or a set sees the new values.
  if (_decoServiceConfig) _abTestService->PerformOverrides(Ref<Object>(_decoServiceConfig.get()));
  for (const auto& set : _decoSets) _abTestService->PerformOverrides(Ref<Object>(set.get()));
}

void MetaDecoService::HandleOnMemoryCardUpdated() {
  // The service keeps its own pointer to the card, so it has to fetch the registered one again
  // after an update.
  _memoryCard = Service::Get<MemoryCard>();
  // Loops over a copy of the list, so a change to _decoSets during the calls cannot disturb the
  // iteration. Each set then builds a new manager on the new card.
  for (const auto& set : std::vector(_decoSets))
    set->LoadRoomProgressionManager(_memoryCard, _rewardService);
}

// Choice states.

DecoChoiceState MetaDecoService::GetDecoChoiceState(const std::string& decoChoiceUid,
                                                    DecoChoiceState defaultState) {
  // A choice being bought reads as Unlocked before anything is saved, so this list is asked ahead
  // of the inventory.
  for (const auto& choice : _decoChoicesInPurchaseProcess)
    if (choice->uid() == decoChoiceUid) return DecoChoiceState::Unlocked;
  return _decoChoiceInventory
             ? _decoChoiceInventory->GetDecoChoiceState(decoChoiceUid, defaultState)
             : defaultState;
}

DecoChoiceState MetaDecoService::GetDecoChoiceState(const Shared<DecoChoice>& decoChoice,
                                                    DecoChoiceState defaultState) {
  if (!decoChoice) return defaultState;
  if (std::ranges::find(_decoChoicesInPurchaseProcess, decoChoice) !=
      _decoChoicesInPurchaseProcess.end())
    return DecoChoiceState::Unlocked;
  // Only this overload can hold back choices of sets that have not started, because a bare uid
  // does not lead to a set. A purchase under way is tested first and wins over the date.
  if (const Shared<DecoSet> set = GetDecoSet(decoChoice->sourceDecoSetUid);
      set && !IsDecoSetUnlocked(set))
    return DecoChoiceState::Unavailable;
  return _decoChoiceInventory ? _decoChoiceInventory->GetDecoChoiceState(decoChoice, defaultState)
                              : defaultState;
}

void MetaDecoService::SetDecoChoiceState(const Shared<DecoChoice>& decoChoice,
                                         DecoChoiceState decoChoiceState) {
  if (!decoChoice) return;
  if (_decoChoiceInventory) {
    _decoChoiceInventory->SetDecoChoiceState(decoChoice, decoChoiceState);
    const Shared<DecoSet> set = GetDecoSet(decoChoice->sourceDecoSetUid);
    // How a choice was obtained is recorded only for premium sets and only on unlocking. The
    // overload that takes a uid has no staged information to record.
    if (set && set->isPremium && decoChoiceState == DecoChoiceState::Unlocked)
      _decoChoiceInventory->SetDecoChoiceObtainInfoKey(decoChoice->uid(),
                                                       decoChoice->stagedObtainInfo);
  }
  // Listeners run after the inventory has changed but before it is saved, so a change they make to
  // it is part of the same save.
  OnDecoChoiceStateChanged();
  SaveInventory();
}

void MetaDecoService::SetDecoChoiceState(const std::string& decoChoiceUid,
                                         DecoChoiceState decoChoiceState) {
  if (_decoChoiceInventory)
    _decoChoiceInventory->SetDecoChoiceState(decoChoiceUid, decoChoiceState);
  OnDecoChoiceStateChanged();
  SaveInventory();
}

std::string MetaDecoService::GetDecoSetChoicesOverrideKey(const std::string& decoSetUid) {
  return _decoChoiceInventory ? _decoChoiceInventory->GetDecoSetChoicesOverrideKey(decoSetUid) : "";
}

void MetaDecoService::SetDecoSetChoicesOverrideKey(const std::string& decoSetUid,
                                                   const std::string& key) {
  // Does not call SaveInventory, unlike the setters for choice states.
  if (_decoChoiceInventory) _decoChoiceInventory->SetDecoSetChoicesOverrideKey(decoSetUid, key);
}

void MetaDecoService::RemoveDecoSetChoicesOverrideKey(const std::string& decoSetUid) {
  if (_decoChoiceInventory) _decoChoiceInventory->RemoveDecoSetChoicesOverrideKey(decoSetUid);
}

std::string MetaDecoService::GetDecoChoiceObtainInfoKey(const std::string& decoChoiceUid) {
  return _decoChoiceInventory ? _decoChoiceInventory->GetDecoChoiceObtainInfoKey(decoChoiceUid)
                              : "";
}

void MetaDecoService::SetDecoChoiceObtainInfoKey(const std::string& decoChoiceUid,
                                                 const std::string& key) {
  if (_decoChoiceInventory) _decoChoiceInventory->SetDecoChoiceObtainInfoKey(decoChoiceUid, key);
}

void MetaDecoService::RemoveDecoChoiceObtainInfoKey(const std::string& decoChoiceUid) {
  if (_decoChoiceInventory) _decoChoiceInventory->RemoveDecoChoiceObtainInfoKey(decoChoiceUid);
}

// Picks and purchases.

Shared<MetaDecoChoiceUIHandler> MetaDecoService::GetResponseState(Shared<DecoQuestion> question,
                                                                  Shared<DecoChoice> choice,
                                                                  Ref<IDecoQuestionUI> questionUI) {
  if (!choice) return nullptr;
  DecoChoiceState state = choice->GetState(*this);
  // A choice the player has already looked at is owned just the same, so both states lead to the
  // plain selection handler.
  if (state == DecoChoiceState::Seen) state = DecoChoiceState::Unlocked;
  const Shared<MetaDecoService> self = SharedFrom(this).As<MetaDecoService>();
  switch (state) {
    case DecoChoiceState::Purchasable:
      return MakeShared<PurchasableDecoChoiceUIHandler>(_inventoryService, _metaGameService, self,
                                                        question, choice, questionUI);
    case DecoChoiceState::Unlocked:
      return MakeShared<StandardSelectDecoChoiceUIHandler>(self, question, choice, questionUI);
    // Every other state, such as Unavailable, has no handler, so callers must expect null.
    default:
      return nullptr;
  }
}

bool MetaDecoService::CanPurchase(const Shared<DecoChoice>& decoChoice) const {
  // Looks at the stars alone and not at the choice's state; exactly the cost is enough, so 5 stars
  // buy a choice that costs 5.
  return decoChoice && _inventoryService && _inventoryService->stars() >= decoChoice->starCost;
}

void MetaDecoService::StartDecoChoicePurchaseProcess(const Shared<DecoChoice>& decoChoice) {
  // A choice is listed once at most. While it is there, both GetDecoChoiceState overloads answer
  // Unlocked for it.
  if (decoChoice && std::ranges::find(_decoChoicesInPurchaseProcess, decoChoice) ==
                        _decoChoicesInPurchaseProcess.end())
    _decoChoicesInPurchaseProcess.push_back(decoChoice);
}

void MetaDecoService::CancelDecoChoicePurchaseProcess(const Shared<DecoChoice>& decoChoice) {
  std::erase(_decoChoicesInPurchaseProcess, decoChoice);
}

Task<Shared<DecoSet>> MetaDecoService::PurchaseDecoChoice(Shared<DecoQuestion> decoQuestion,
                                                          Shared<DecoChoice> decoChoice,
                                                          bool free) {
  if (!decoChoice) co_return nullptr;
  // Read once at the start, so the payment, the progress and the reported cost agree even if the
  // price changes during the await.
  const int cost = decoChoice->starCost;
  if (!free) {
    // Remembered before the choice is taken off the list, since a listed choice reads as Unlocked
    // and could not pass as Purchasable. A purchase that was properly started is let through by
    // this flag even if the state says otherwise.
    const bool inPurchase = std::ranges::find(_decoChoicesInPurchaseProcess, decoChoice) !=
                            _decoChoicesInPurchaseProcess.end();
    CancelDecoChoicePurchaseProcess(decoChoice);
    const bool purchasable = decoChoice->GetState(*this) == DecoChoiceState::Purchasable;
    // A refused purchase leaves nothing behind: the choice no longer reads as being bought.
    if (!CanPurchase(decoChoice) || (!purchasable && !inPurchase)) co_return nullptr;
    // Payment is the last test, so stars are taken only after the others have passed; a refusal
    // here also ends the purchase with nothing unlocked.
    if (!_inventoryService || !_inventoryService->PayWithStars(cost)) co_return nullptr;
    if (const auto hud = DecoTopHud(); hud && hud->StarsHud())
      hud->StarsHud()->AnimateCounterValue(_inventoryService->stars());
  }
  // Unlocks and saves before the await below, so the choice is already the player's while the
  // rewards are being worked out.
  SetDecoChoiceState(decoChoice, DecoChoiceState::Unlocked);
  const Shared<DecoSet> targetSet = GetDecoSet(decoChoice->sourceDecoSetUid);
  // Settled before the await, so all the analytics events of one purchase agree even if the next
  // set starts meanwhile.
  const bool isActive = targetSet && targetSet == GetActiveDecoSet(true);
  const std::string locationZuraId =
      GetVastmarkEstateLocationZuraId(targetSet ? targetSet->targetChapterData : "");
  if (targetSet) {
    // The track moves on by the choice's cost even when the choice was free.
    UpdateProgressAndGrantRewardsAsyncOperation<DecoSet> spend(
        _abTestService, _memoryCard, _rewardService, targetSet->roomProgressionManager, cost,
        targetSet);
    const auto result = co_await spend.Wait();
    if (_zuraService) {
      // A track that stood at 0 means this is the set's first purchase.
      if (result.startingProgression == 0)
        _zuraService->SendVastmarkEstateThemeStarted(targetSet->uid(), isActive);
      if (result.grantedReward) {
        const auto& rewards = targetSet->GetProgressionData()
                                  ? targetSet->GetProgressionData()->roomRewardDatas
                                  : std::vector<Shared<RoomReward>>{};
        // The milestone is reported counting from 1, so a reward at index 2 is sent as 3.
        const auto position = std::ranges::find(rewards, result.grantedReward);
        _zuraService->SendVastmarkMilestoneReachedAndRewardReceived(
            result.grantedReward->RewardToGrant, int(position - rewards.begin()) + 1,
            targetSet->uid(), decoChoice->decoChoiceIdentifier, locationZuraId, isActive);
      }
    }
  }
  // The free path has not taken the choice off the list before, and a paid one may have been
  // listed again during the await.
  CancelDecoChoicePurchaseProcess(decoChoice);
  // Raised after the state is saved and the prize track has moved, so listeners find both up to
  // date.
  OnDecoChoicePurchased(targetSet, decoQuestion, decoChoice);
  if (_zuraService)
    _zuraService->SendVastmarkEstateItemPurchased(
        targetSet ? targetSet->uid() : "", decoQuestion ? decoQuestion->zuraItemStandardNaming : "",
        decoChoice->decoChoiceIdentifier, locationZuraId, isActive, cost,
        _inventoryService ? _inventoryService->stars() : 0);
  // A choice without a set completes nothing.
  if (targetSet && HasCompletedDecoSet(targetSet)) {
    if (_zuraService) _zuraService->SendVastmarkEstateThemeCompleted(targetSet->uid(), isActive);
    OnDecoSetCompleted(targetSet);
  }
  // Null does not always mean a refusal: a choice that belongs to no known set is bought and still
  // returns null.
  co_return targetSet;
}

void MetaDecoService::ApplyDecoChoice(const Shared<DecoQuestion>& decoQuestion,
                                      const Shared<DecoChoice>& decoChoice) {
  const Ref<ChapterManager> chapter = GetChapterManager(_metaGameService);
  if (!chapter || !chapter->GetBlackboard() || !decoQuestion || !decoChoice) return;
  // Sends only the question's event and not its saved event, so the pick is not completed until
  // CompleteDecoChoice runs.
  chapter->GetBlackboard()->SendEvent(decoQuestion->decoEventName, decoChoice->decoChoiceIdentifier,
                                      false, true);
}

void MetaDecoService::CompleteDecoChoice(const Shared<DecoQuestion>& decoQuestion,
                                         const Shared<DecoChoice>& decoChoice, bool save) {
  const Ref<ChapterManager> chapter = GetChapterManager(_metaGameService);
  if (!chapter || !chapter->GetBlackboard()) return;
  // Finds the story world's blackboard and leaves the sending to the function below, which accepts
  // a blackboard of the caller's choosing.
  SendCompleteDecoChoiceEvents(chapter->GetBlackboard(), decoQuestion, decoChoice, save);
}

void MetaDecoService::SendCompleteDecoChoiceEvents(const Shared<MetaBlackboard>& blackboard,
                                                   const Shared<DecoQuestion>& decoQuestion,
                                                   const Shared<DecoChoice>& decoChoice,
                                                   bool save) {
  if (!blackboard || !decoQuestion || !decoChoice) return;
  // The question's own event goes first and the saved event follows, both carrying the choice's
  // identifier.
  blackboard->SendEvent(decoQuestion->decoEventName, decoChoice->decoChoiceIdentifier, true, false);
  blackboard->SendEvent(decoQuestion->decoSavedEventName, decoChoice->decoChoiceIdentifier, true,
                        true);
  // With the flag off, a caller can send several picks and then save them with a single call of
  // SaveDecoChoices.
  if (save) SaveDecoChoices();
}

void MetaDecoService::SaveDecoChoices() {
  const Ref<MetaGameController> controller =
      _metaGameService ? _metaGameService->GetController<MetaGameController>() : nullptr;
  // Without a controller nothing is written and the caller is not told.
  if (controller) controller->SaveBlackboardEvents();
}

Shared<VastmarkEstateQuestData> MetaDecoService::FindQuestDataForQuestion(
    const Shared<ChapterData>& chapterData, const Shared<DecoQuestion>& decoQuestion) {
  if (!chapterData) return nullptr;
  // Returns the first match in the order of arcs and quests. Quests of other kinds fail the cast
  // and are skipped, and questions are compared by pointer, so the argument must be the same
  // loaded object that the quest holds.
  for (const auto& arc : chapterData->arcs)
    if (arc)
      for (const auto& quest : arc->quests)
        if (const auto estate = quest.As<VastmarkEstateQuestData>();
            estate && estate->decoQuestion == decoQuestion)
          return estate;
  return nullptr;
}

}  // namespace quillmoor
