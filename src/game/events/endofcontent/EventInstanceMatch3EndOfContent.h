#pragma once

#include "engine/core/Log.h"
#include "game/events/match3/EventDataMatch3.h"
#include "game/events/match3/EventInstanceMatch3.h"

namespace quillmoor {

class Match3SystemInformationButton;
class PlayButtonUIController;

/// An event without an end for players who have won every level of the main map: its own maps,
/// keys for won levels and a track of chests.
class EventDataMatch3EndOfContent : public EventDataMatch3 {
  ENGINE_TYPE(EventDataMatch3EndOfContent, EventDataMatch3)

 public:
  Shared<EventInstance> CreateInstance() override;
  /// The id root alone: one record for every run.
  std::string Id() const override { return idRoot; }
  bool HasEventCompleted(DateTime utcNow, const Shared<MemoryCard>& memoryCard) const override;
  bool CanEventStart(DateTime utcNow, const EventService& eventService) const override;
  /// "Unlock EoC" on the panel's home page: every main-map level finished, then the events update.
  void OnMatch3SystemInformationPressedOpen(Ref<Match3SystemInformation> panel) override;

  std::string prizeTrackDataAssetName;
  std::string mapNameOfCompletedProgressionToStartEOC = "Primary";
  AssetReferenceQuillmoor debitTransactionToSpeedUpTransaction;
  Shared<Sprite> playButtonGreySprite;
  std::vector<std::string> endOfContentMapNames;
  bool hasCostToReplay = false;
};

/// Keeps a player who has won every level playing, for keys instead of stars.
class EventInstanceMatch3EndOfContent : public EventInstanceMatch3 {
 public:
  static constexpr char PRIZE_TRACK_ASSET_FOLDER[] =
      "Assets/Data/Quillmoor/Events/EventEndOfContent/PrizeTrack/{0}.asset";
  static constexpr char CURRENT_MAP_INDEX[] = "currentMapIndex";
  static constexpr char MAP_TRACK[] = "mapTrack";
  static constexpr char END_OF_CONTENT_ALL_PRIZES_TIME[] = "endOfContentAllPrizesTime";
  static constexpr char PRIZE_TRACK_INCREMENT_JUST_GIVEN[] = "prizeTrackIncrementJustGiven";
  static constexpr char PRIZE_TRACK_INCREMENT_VISUALLY_SEEN[] = "prizeTrackIncrementVisuallySeen";
  static constexpr char PRIMARY_TRACK_LEVEL_COUNT_WHEN_STARTED[] =
      "primaryTrackLevelCountWhenStarted";

  ~EventInstanceMatch3EndOfContent() override;

  Task<> InitializeAsync(Shared<EventData> eventData, Shared<EventService> eventService) override;
  Task<> DisplayIconButton(Ref<RectTransform> parent, PopupLocation location) override;
  void SetFirstRun(const Value& userData = {}) override;
  void SetInProgress(const Value& userData = {}) override;
  void EndEvent(const Value& userData = {}) override;
  int GetProgressMade() const override { return 1; }
  bool CanUseNormalPlayButton() const override { return false; }
  bool DoesGrantStarPrizeAfterMatch3Round() const override { return false; }
  bool HasProgressMeterAssociatedWithEndOfMatch3Round() const override { return false; }
  Shared<IMatch3LevelStrategy> InstanceEventLevelStrategy(
      Shared<MemoryCard> memoryCard, Shared<EventDataMatch3> match3EventData) override;
  std::string GetMapName() const override;
  Task<> AwardProgressBackEnd() override;
  void ProgressCurrencyWasAddedToPrizeTrackProcessor(int progressDelta) override;
  ValueMap ConfigurePopup(Shared<EventPopupConfig> popupConfig, Action<> confirmCallback,
                          Action<bool> closeCallback) override;
  void InitializeProgressWidget(Ref<EventMatch3ProgressWidget> widget, int currentProgress,
                                int maxProgress, Action<> onClickCallback) override;
  bool DoesOverrideOutOfLevelsPopup() const override { return true; }
  std::string GetOutOfLevelsPopupHeader() const override;
  std::string GetOutOfLevelsPopupDescriptionText() const override;
  std::string GetOutOfLevelsPopupConfirmationText() const override;
  Action<> GetOutOfLevelsPopupConfirmationAction() override;
  Action<> GetOutOfLevelsPopupCloseCallback() override;
  std::string GetZuraId() const override { return Id(); }

  /// Whether starting over after the last chest waits a day or costs coins.
  bool hasCostToReplay() const;
  /// Empties the track and moves on to the next map.
  void Reset();
  void ResetMapData();
  std::optional<std::string> GetCountdownPreviousTimeIfAvailable() const;
  bool IsPreviousCountdownTimeExpired(const std::string& previousTime) const;
  /// The chest whose prize is due.
  Shared<PrizeTrackNode> GetCurrentPrizeTrackNode() const;
  /// A key was earned that the popup has not shown yet.
  bool HasAKeyToVisuallyDisplay() const;
  void SetKeyAsVisuallyDisplayed();
  /// The coins that end the wait at once.
  Shared<RewardData> GetCoinDebitTransactionSpeedUpPrizes() const {
    return _coinDebitTransactionSpeedUpPrizes;
  }
  Shared<EventDataMatch3EndOfContent> eventDataEndOfContent() const;
  Task<> LoadCurrencyData();
  Task<> LoadPrizeTrackData();
  void OnPrizeTrackDataLoaded(Shared<PrizeTrackData> prizeTrackData);
  void OnMetaGameControllerPreInitialize();
  /// The panel's "EoC Event Instance" page: one key at a time, or every key up to the last chest.
  void OnMatch3SystemInformationPressedOpen(Ref<Match3SystemInformation> panel);

 protected:
  void RegisterHandlers() override;
  void UnregisterHandlers() override;

 private:
  Task<> AwardOneKeyFromThePanel(Ref<Match3SystemInformationButton> button);
  Task<> AwardProgressUpTo(int target);

  int PrimaryLevelCount() const;
  void GreyThePlayButtons(bool fetch);
  void StoreMapTrack(const std::vector<std::string>& track);
  std::vector<std::string> MapTrack() const;

  Shared<RewardData> _coinDebitTransactionSpeedUpPrizes;
  Shared<Sprite> _playButtonGreyOutSprite;
  std::vector<Ref<PlayButtonUIController>> _playButtonUiControllers;
  bool _hasPlayButtons = false;
  bool _resetThePrizeTrackWhenLoadingFinished = false;
  bool _ended = false;
};

}  // namespace quillmoor
