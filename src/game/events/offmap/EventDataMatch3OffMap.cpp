// A journey's configuration: its level lists, overrides, prize track and look.
#include "game/events/offmap/EventInstanceMatch3OffMap.h"

#include <fmt/format.h>

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/map/LevelMapSkinData.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(OffMapEventLevelData::OffMapLevelDataItem) {
  ENGINE_FIELDS(name, _tutorialLevel, _primaryLevel, _variantLevel);
}
ENGINE_DESCRIBE(OffMapEventLevelData) { ENGINE_FIELDS(Levels); }
ENGINE_DESCRIBE(EventDataMatch3OffMap) {
  ENGINE_FIELDS(eventTitleLocKey, eventMainCharacterLocKey, maxLives, livesTimerDuration,
                coinCollectionModifier, extenderAmountOverride, useContinuousPlaymode, useWinPanel,
                hasUnlimitedLives, showLegacyPlayButton, tryAgainPrice, piggyBankHighPriority,
                levelDifficulty, _levelDataDefault, _levelDataHard, _levelDataExtreme,
                _levelMapPrefab, mapMusic, livesRefillSFX);
  // The earlier name of the default list.
  type.Alias(
      "_levelData", [](Self& data) { return data._levelDataDefault; },
      [](Self& data, Shared<OffMapEventLevelData> list) { data._levelDataDefault = list; });
}
ENGINE_DESCRIBE(OffMapEventOverrideData) {
  ENGINE_FIELDS(_eventEnabled, _levelDifficulty, _tryAgainPrice);
  // The target is named by a string, so renaming the configuration type means changing this text
  // too; the compiler will not notice a mismatch.
  type.Attribute(ABTestOverrideData::OverridesType, "EventDataMatch3OffMap");
}
ENGINE_DESCRIBE(OffMapEventPrizeTrackData) {}
ENGINE_DESCRIBE(EventMatch3OffMapSkinData) {
  ENGINE_FIELDS(_meterAttentionBackgroundImageRef, _milestoneBackgroundImageRef,
                _offmapBrokenHeartImageRef, _offmapBrokenBlueHeartImageRef,
                _offmapHealtyHeartImageRef, _mapSkinDataRef, _claimTextColor,
                _claimTextOutlineColor, offMapExtenderLoseLifeLocKey,
                offMapExtenderLoseFinalLifeLocKey, offMapExtenderLoseLifeTextColor);
}

// The level lists.

Shared<OffMapEventLevelData::OffMapLevelDataItem> OffMapEventLevelData::GetLevelDataItem(
    int levelIndex) const {
  // The index counts from 0: with three levels, 0 to 2 are valid, while -1 and 3 give null. An
  // entry inside the range can itself be null, so callers must test the result either way.
  return levelIndex >= 0 && levelIndex < GetNumLevels() ? Levels[std::size_t(levelIndex)] : nullptr;
}

void OffMapEventLevelData::ValidateLevels() {
  // Names follow the position in the list, counted from 1. A null entry is skipped but keeps its
  // number, so the entry after a null second one is still "Level 3".
  for (std::size_t i = 0; i < Levels.size(); ++i)
    if (Levels[i]) Levels[i]->name = fmt::format("Level {0}", i + 1);
}

// The configuration.

void EventDataMatch3OffMap::Init() {
  EventDataMatch3Progression::Init();
  const auto texts = Service::Get<LocalizationService>();
  // The title is localized once here and reused by the message arguments below, so a change of
  // language later does not reach them until Init runs again. Without the localization service it
  // is left empty.
  _eventTitle = texts ? texts->Localize(eventTitleLocKey) : "";
}

Shared<EventInstance> EventDataMatch3OffMap::CreateInstance() {
  const auto journey = MakeShared<EventInstanceMatch3OffMap>();
  // The configuration keeps just a Ref to the journey, while the caller receives the owning
  // pointer. Creating another instance points the Ref at the newer one.
  _offMapEvent = Ref<EventInstanceMatch3OffMap>(journey.get());
  return journey;
}

std::vector<std::string> EventDataMatch3OffMap::ArgsStartMessageBody() const {
  return {_eventTitle};
}

std::vector<std::string> EventDataMatch3OffMap::ArgsAboutToEndMessageTitle(int) const {
  return {_eventTitle};
}

std::vector<std::string> EventDataMatch3OffMap::ArgsAboutToEndMessageBody(int warnTimeIndex) const {
  // The warning at index 2 takes the event's title as its argument; other indexes take the hours
  // left.
  if (warnTimeIndex == 2) return {_eventTitle};
  TimeSpan span{};
  if (warnTimeIndex >= 0 && warnTimeIndex < std::ssize(warnTimes))
    span = TimeSpan::TryParse(warnTimes[std::size_t(warnTimeIndex)]).value_or(TimeSpan{});
  // Days are folded into hours and the minutes are dropped: 1 day 6 hours gives "30", and 90
  // minutes gives "1". An index outside warnTimes or a text that does not parse gives "0".
  return {std::to_string(span.Days() * 24 + span.Hours())};
}

TimeSpan EventDataMatch3OffMap::LivesTimerDuration() const {
  // A text that does not parse counts as zero, which makes the refill due at the very moment the
  // last life was lost.
  return TimeSpan::TryParse(livesTimerDuration).value_or(TimeSpan{});
}

Shared<OffMapEventLevelData> EventDataMatch3OffMap::LevelData() const {
  Shared<OffMapEventLevelData> chosen;
  switch (levelDifficulty) {
    case ABTestLevelDifficulty::Hard:
      chosen = _levelDataHard;
      break;
    case ABTestLevelDifficulty::Extreme:
      chosen = _levelDataExtreme;
      break;
    default:
      chosen = _levelDataDefault;
      break;
  }
  // A harder list that is not set falls back to the default one. The default can be missing as
  // well, so callers still have to test for null.
  return chosen ? chosen : _levelDataDefault;
}

void OffMapEventOverrideData::PerformOverrides(Ref<Object> data) const {
  // Exactly a journey's configuration, not a kind built on it.
  if (!DoesOverrideData(data)) return;
  const auto journey = data.As<EventDataMatch3OffMap>();
  if (!journey) return;
  // The three values are written without a test for being set, so an override replaces the
  // configuration's own values even where its fields were left at their defaults.
  journey->isPublic = _eventEnabled;
  // The difficulty selects the list that LevelData returns, so it also changes the number of
  // levels and the files they load.
  journey->levelDifficulty = _levelDifficulty;
  journey->tryAgainPrice = _tryAgainPrice;
}

// The prize track.

Shared<PrizeTrackProcessor> OffMapEventPrizeTrackData::CreateInstance(Shared<EventInstance> event) {
  const auto self = SharedFrom(this).As<SinglePrizeTrackData>();
  const Shared<PrizeTrackProcessor> processor =
      Create(event, [&](std::optional<PrizeTrackProcessorSaveData> record) {
        // The maker captures self by reference, so it is valid just while this call lasts; the
        // processor receives its own copy of the pointer.
        return MakeShared<OffMapEventPrizeTrackProcessor>(self, std::move(record));
      });
  // The handler holds the event weakly, since a strong capture would keep the event alive for as
  // long as its own processor.
  const Ref<EventInstance> weak = event;
  processor->OnPrizeTrackCompleted.AddOwnerless([weak] {
    if (const auto journey = weak.Lock()) journey->EndEvent({});
  });
  return processor;
}

PrizeTrackProcessorSaveData OffMapEventPrizeTrackProcessor::CreateSaveData() const {
  PrizeTrackProcessorSaveData record;
  // Two positions are kept: CURRENT_TRACK_PROGRESS is the place in the present attempt and can
  // return to 0, while PRIZE_TRACK_PROGRESS holds the furthest place reached over the attempts.
  record.saveTable.Set(PRIZE_TRACK_PROGRESS, 0)
      .Set(PROGRESS_VALUE_OF_LAST_EARNED_PRIZE, 0)
      .Set(CURRENT_TRACK_PROGRESS, 0);
  return record;
}

void OffMapEventPrizeTrackProcessor::AddPrizeTrackProgress(int delta) {
  const int current = ReadInt(CURRENT_TRACK_PROGRESS) + delta;
  Write(CURRENT_TRACK_PROGRESS, current);
  // The best value moves only when the attempt passes it: with a best of 7, going from 3 to 4
  // leaves 7, and going from 7 to 8 raises it to 8.
  Write(PRIZE_TRACK_PROGRESS, std::max(ReadInt(PRIZE_TRACK_PROGRESS), current));
}

void OffMapEventPrizeTrackProcessor::ResetProgressInPrizeTrack() {
  // The best progress and the last earned prize stay as they are, so a new attempt starts from the
  // first level without forgetting which prizes were paid.
  Write(CURRENT_TRACK_PROGRESS, 0);
}

int OffMapEventPrizeTrackProcessor::GetCurrentProgressInPrizeTrack() const {
  return ReadInt(CURRENT_TRACK_PROGRESS);
}

Shared<RewardData> OffMapEventPrizeTrackProcessor::GetPrizeAtProgressValue(int units) const {
  // The value must match a node exactly, so a place between two milestones gives null. If two
  // nodes share a value, the first one wins.
  for (const Shared<PrizeTrackNode>& node : _singlePrizeTrackData->GetPrizeTrackNodes())
    if (node && node->currencyToObtain == units) return node->rewardToGrant;
  return nullptr;
}

int OffMapEventPrizeTrackProcessor::GetCurrencyToObtainLastPrizeInPrizeTrack() const {
  const int lastEarned = GetProgressValueOfLastPrizeEarned();
  const auto nodes = _singlePrizeTrackData->GetPrizeTrackNodes();
  // The search runs from the back, so with nodes in ascending order it finds the final prize while
  // that is still unearned. With nodes at 5, 10 and 20, a last earned value of 5 gives 20, and 20
  // gives 0.
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
    if (*node && (*node)->currencyToObtain > lastEarned) return (*node)->currencyToObtain;
  return 0;
}

bool OffMapEventPrizeTrackProcessor::ShouldAwardPrize() const {
  const int current = ReadInt(CURRENT_TRACK_PROGRESS);
  // The comparison with the next prize keeps a replayed milestone from paying twice: if the next
  // prize is at 10, passing 5 again after a reset fails, as 5 is less than 10.
  return ArePrizesRemaining() && IsThereAPrizeAtProgressValue(current) &&
         current >= GetProgressValueOfNextPrize();
}

// The look.

void EventMatch3OffMapSkinData::LoadAssets() {
  EventMatch3ProgressionSkinData::LoadAssets();
  LoadEventSkinAsset(_meterAttentionBackgroundImageRef, _meterAttentionBackground);
  LoadEventSkinAsset(_milestoneBackgroundImageRef, _milestoneBackground);
  _loadAssetTasks.push_back(LoadSprite(_offmapBrokenHeartImageRef, &offmapBrokenHeartSprite));
  _loadAssetTasks.push_back(
      LoadSprite(_offmapBrokenBlueHeartImageRef, &offmapBrokenBlueHeartSprite));
  _loadAssetTasks.push_back(LoadSprite(_offmapHealtyHeartImageRef, &offmapHealtyHeartSprite));
  _loadAssetTasks.push_back(LoadMapSkin());
}

// The reference is taken by value because the coroutine can still be running after the caller's
// argument is gone.
Task<bool> EventMatch3OffMapSkinData::LoadSprite(AssetReferenceQuillmoor reference,
                                                 Shared<Sprite>* into) {
  // This local keeps the skin alive while the load is awaited; the target pointer refers to a
  // member of the skin and would dangle without it.
  const Shared<EventMatch3OffMapSkinData> self = SharedFrom(this).As<EventMatch3OffMapSkinData>();
  // No address means no load: the result is false and the sprite member is left untouched.
  if (reference.address.empty()) co_return false;
  const LoadOperation<Shared<Sprite>> handle = Assets::Load<Sprite>(reference.address);
  _spriteHandles.push_back(handle);
  *into = co_await handle.AsTask();
  co_return bool(*into);
}

Task<bool> EventMatch3OffMapSkinData::LoadMapSkin() {
  const Shared<EventMatch3OffMapSkinData> self = SharedFrom(this).As<EventMatch3OffMapSkinData>();
  if (_mapSkinDataRef.address.empty()) co_return false;
  _mapSkinHandle = Assets::Load<LevelMapSkinData>(_mapSkinDataRef.address);
  // The map skin can be read from this point on, before its own assets have finished loading
  // below. A failed load leaves it null.
  mapSkinDataData = co_await _mapSkinHandle.AsTask();
  if (!mapSkinDataData) co_return false;
  // The skin counts as loaded only with the map's own skin.
  co_await mapSkinDataData->Load();
  co_return true;
}

void EventMatch3OffMapSkinData::Unload() {
  EventMatch3ProgressionSkinData::Unload();
  UnloadSkinAssets();
  _meterAttentionBackground.ReleaseAsset();
}

}  // namespace quillmoor
