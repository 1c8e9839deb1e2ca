#pragma once

#include "engine/assets/Asset.h"
#include "engine/json/Json.h"
#include "game/Game.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class Mission;

/// What a mission asks of the player: a kind, by its class, and an amount. The challenge tables
/// prepare copies of these with the amount and the uid prefix filled in.
class MissionConfig : public Asset {
  ENGINE_TYPE(MissionConfig, Asset)

 public:
  /// The kind's own handler over the mission's stored data.
  virtual Shared<Mission> CreateHandler(Json dataStore) = 0;
  /// The description in the player's language; empty without texts.
  virtual std::string GetTranslationString() const = 0;
  virtual std::string GetUid() const { return _uidPrefix + name; }

  /// The analytics id: the asset's name alone.
  const std::string& GetZuraId() const { return name; }
  const AssetReferenceQuillmoor& GetThumbnailSprite() const { return thumbnailSprite; }
  void SetUidPrefix(std::string prefix) { _uidPrefix = std::move(prefix); }
  int GetQuantityRequired() const { return _quantityRequired; }
  void SetQuantityRequired(int quantity) { _quantityRequired = quantity; }

  AssetReferenceQuillmoor thumbnailSprite;

 protected:
  /// The text of `key`, or of `singularKey` when the amount takes it, with the amount.
  std::string DescribeWith(const std::string& key, const std::string& singularKey,
                           bool singular) const;

  int _quantityRequired = 0;
  std::string _uidPrefix;
};

/// The kinds that count won levels.
class LevelMissionConfig : public MissionConfig {
  ENGINE_TYPE(LevelMissionConfig, MissionConfig)

 public:
  int GetNumberOfLevelsToComplete() const { return _quantityRequired; }
};

/// The kinds that count power pieces or their combinations.
class ActivatePowerUpMissionConfig : public MissionConfig {
  ENGINE_TYPE(ActivatePowerUpMissionConfig, MissionConfig)

 public:
  /// Only the kinds make handlers.
  Shared<Mission> CreateHandler(Json dataStore) override;
  int GetTotalCount() const { return _quantityRequired; }
};

/// A mission being tracked: it follows the level (or the economy), counts, and keeps its progress
/// in its data store, which is the mission's object in the save.
class Mission : public Object {
 public:
  static constexpr char UI_DATA_STORE[] = "uiDataStore";
  static constexpr char INITIAL_SEEN[] = "inital_seen";
  static constexpr char UI_PROGRESS_LAST_DISPLAYED[] = "ui_progress_last_displayed";

  Mission(Shared<MissionConfig> config, Json dataStore);
  ~Mission() override;

  Event<Shared<Mission>> OnMissionCurrentProgressSet;
  Event<Shared<Sprite>> OnMissionThumbnailSpriteLoaded;

  /// Follows the level. A mission already followed is left as it is, so no event counts twice.
  void TrackMission();
  void UntrackMission();
  bool IsTracked() const { return _isTracked; }

  virtual int GetUnsavedProgress() const = 0;
  virtual int GetCurrentProgress() const = 0;
  virtual int GetTotalProgress() const { return _config ? _config->GetQuantityRequired() : 0; }
  /// Raises the progress event for a positive delta; the kinds store first.
  virtual void SetCurrentProgress(int delta);
  virtual void ResetMission();
  /// Exactly the total: a progress above it is not complete.
  virtual bool IsComplete() const { return GetCurrentProgress() == GetTotalProgress(); }
  void Debug_SetMissionComplete() { SetCurrentProgress(GetTotalProgress()); }

  const Shared<MissionConfig>& GetMissionConfig() const { return _config; }
  const std::string& GetDescription() const { return _description; }
  const Shared<Sprite>& GetThumbnailSprite() const { return _thumbnailSprite; }
  std::string GetUid() const { return _config ? _config->GetUid() : ""; }
  std::string GetZuraId() const { return _config ? _config->GetZuraId() : ""; }
  bool IsConfigEqual(const Shared<MissionConfig>& config) const { return config == _config; }

  Json GetUiDataStore() const { return _dataStore.Get(UI_DATA_STORE); }
  bool HasIntroBeenSeen() const;
  void SetIntroAsSeen();
  void SetUIProgressLastDisplayed();
  int GetUIProgressLastDisplayed() const;
  void SetUICustomData(std::string_view key, Json value);
  template <class T>
  T GetUICustomData(std::string_view key, T defaultValue) const;

  Task<> LoadAssets();
  void UnloadAssets();

 protected:
  /// The kinds' own subscriptions, beside the level's load, win and end.
  virtual void Subscribe() {}
  virtual void Unsubscribe() {}
  virtual void OnMatch3LogicOnLevelLoaded();
  virtual void OnMatch3LogicOnWinGame() { _hasPlayerWonRound = true; }
  virtual void OnMatch3LogicGameProgressSaved() { _hasPlayerWonRound = false; }
  virtual void OnMatch3LogicDestroyed();
  /// Whether this kind follows the level at all; the coin kind does not.
  virtual bool FollowsLevels() const { return true; }

  int Stored(std::string_view key) const;
  void Store(std::string_view key, int value) { _dataStore.Set(key, value); }

  Shared<MissionConfig> _config;
  std::string _description;
  Shared<Sprite> _thumbnailSprite;
  Json _dataStore;
  bool _hasPlayerWonRound = false;

 private:
  void RemoveProgressSavedSubscription();

  bool _isTracked = false;
  bool _thumbnailLoading = false;
};

}  // namespace quillmoor
