/*
 * Carries what missions share: following the level's events, keeping display data in the mission's
 * save object and loading the thumbnail. TrackMission subscribes to level load, win and end, and
 * each load hooks the progress-saved event of that level's ending state if there is one. A win
 * sets _hasPlayerWonRound and the save after it clears the flag, so the kinds can count in
 * between. The kinds store their count first and then call SetCurrentProgress here, which tells
 * the listeners.
 */
#include "game/events/missions/Mission.h"

#include <stdexcept>

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/common/json/TypedReads.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/game/GameFlowStates.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(MissionConfig) { ENGINE_FIELDS(thumbnailSprite, _quantityRequired, _uidPrefix); }
ENGINE_DESCRIBE(LevelMissionConfig) {}
ENGINE_DESCRIBE(ActivatePowerUpMissionConfig) {}

std::string MissionConfig::DescribeWith(const std::string& key, const std::string& singularKey,
                                        bool singular) const {
  const auto texts = Service::Get<LocalizationService>();
  if (!texts) return {};
  return texts->Localize(singular ? singularKey : key, _quantityRequired);
}

Shared<Mission> ActivatePowerUpMissionConfig::CreateHandler(Json) {
  throw std::logic_error("Implement in derived class.");
}

Mission::Mission(Shared<MissionConfig> config, Json dataStore)
    : _config(std::move(config)), _dataStore(std::move(dataStore)) {
  if (!_dataStore.IsObject()) _dataStore = Json::Object();
  // The text is built once here, so an amount set on the configuration later does not reach
  // GetDescription.
  if (_config) _description = _config->GetTranslationString();
  if (!_dataStore.Get(UI_DATA_STORE).IsObject()) _dataStore.Set(UI_DATA_STORE, Json::Object());
}

Mission::~Mission() {
  RemoveAll(this, Match3Logic::OnLevelLoaded, Match3Logic::OnWinGame,
            Match3Logic::OnMatch3LogicDestroyed);
}

void Mission::TrackMission() {
  // The exchange flips the flag and tests its old value in one step, so a second call returns
  // before it could subscribe twice.
  if (std::exchange(_isTracked, true)) return;
  if (FollowsLevels()) {
    Match3Logic::OnLevelLoaded.Add(this, &Mission::OnMatch3LogicOnLevelLoaded);
    Match3Logic::OnWinGame.Add(this, &Mission::OnMatch3LogicOnWinGame);
    Match3Logic::OnMatch3LogicDestroyed.Add(this, &Mission::OnMatch3LogicDestroyed);
  }
  Subscribe();
}

void Mission::UntrackMission() {
  if (!std::exchange(_isTracked, false)) return;
  if (FollowsLevels()) {
    UnloadAssets();
    Match3Logic::OnLevelLoaded.Remove(this, &Mission::OnMatch3LogicOnLevelLoaded);
    Match3Logic::OnWinGame.Remove(this, &Mission::OnMatch3LogicOnWinGame);
    Match3Logic::OnMatch3LogicDestroyed.Remove(this, &Mission::OnMatch3LogicDestroyed);
    RemoveProgressSavedSubscription();
  }
  Unsubscribe();
}

void Mission::OnMatch3LogicOnLevelLoaded() {
  _hasPlayerWonRound = false;
  // The ending state belongs to the level, so it is hooked again at each load. Removing before
  // adding keeps one subscription if the same ending state is met twice; a double one would count
  // a win twice.
  if (const auto ending = EndingGameState::OfTheLevel()) {
    ending->OnGameProgressSaved.Remove(this, &Mission::OnMatch3LogicGameProgressSaved);
    ending->OnGameProgressSaved.Add(this, &Mission::OnMatch3LogicGameProgressSaved);
  }
}

void Mission::OnMatch3LogicDestroyed() { RemoveProgressSavedSubscription(); }

void Mission::RemoveProgressSavedSubscription() {
  if (const auto ending = EndingGameState::OfTheLevel())
    ending->OnGameProgressSaved.Remove(this, &Mission::OnMatch3LogicGameProgressSaved);
}

void Mission::SetCurrentProgress(int delta) {
  // A zero or negative delta stays silent, so a level that added nothing sends no progress report.
  if (delta > 0) OnMissionCurrentProgressSet(SharedFrom(this).As<Mission>());
}

void Mission::ResetMission() { _dataStore.Set(UI_DATA_STORE, Json::Object()); }

int Mission::Stored(std::string_view key) const {
  return TypedReads::TryGetValue(_dataStore, key, 0);
}

bool Mission::HasIntroBeenSeen() const {
  return TypedReads::TryGetValue(GetUiDataStore(), INITIAL_SEEN, false);
}

void Mission::SetIntroAsSeen() { SetUICustomData(INITIAL_SEEN, true); }

void Mission::SetUIProgressLastDisplayed() {
  SetUICustomData(UI_PROGRESS_LAST_DISPLAYED, GetCurrentProgress());
}

int Mission::GetUIProgressLastDisplayed() const {
  return TypedReads::TryGetValue(GetUiDataStore(), UI_PROGRESS_LAST_DISPLAYED, 0);
}

void Mission::SetUICustomData(std::string_view key, Json value) {
  // The value is set through the handle that Get returned and is not written back, so this relies
  // on Json handles sharing the stored object. That is also why a fresh object is stored before it
  // is filled.
  Json ui = GetUiDataStore();
  if (!ui.IsObject()) {
    ui = Json::Object();
    _dataStore.Set(UI_DATA_STORE, ui);
  }
  ui.Set(key, std::move(value));
}

template <class T>
T Mission::GetUICustomData(std::string_view key, T defaultValue) const {
  return TypedReads::TryGetValue(GetUiDataStore(), key, std::move(defaultValue));
}
// The template's body is visible only in this source file, so another value type needs its own
// instantiation here or callers fail to link.
template int Mission::GetUICustomData<int>(std::string_view, int) const;
template bool Mission::GetUICustomData<bool>(std::string_view, bool) const;
template std::string Mission::GetUICustomData<std::string>(std::string_view, std::string) const;

Task<> Mission::LoadAssets() {
  // Keeps the mission alive until the load returns, even if it is untracked and dropped meanwhile.
  const Shared<Mission> self = SharedFrom(this).As<Mission>();
  if (!_config || !_config->thumbnailSprite || _thumbnailLoading) co_return;
  _thumbnailLoading = true;
  const Shared<Sprite> sprite = co_await _config->thumbnailSprite.Load<Sprite>().AsTask();
  _thumbnailLoading = false;
  if (!sprite) co_return;
  _thumbnailSprite = sprite;
  OnMissionThumbnailSpriteLoaded(sprite);
}

void Mission::UnloadAssets() {
  if (_config) _config->thumbnailSprite.Release();
}

}  // namespace quillmoor
