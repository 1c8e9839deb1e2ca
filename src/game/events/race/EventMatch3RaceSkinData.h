#pragma once

#include "game/events/match3/EventMatch3ProgressWidget.h"
#include "game/events/match3/EventMatch3SkinData.h"
#include "game/events/popups/EventMatch3PopupContents.h"
#include "game/events/race/EventInstanceMatch3Race.h"

namespace quillmoor {

class PrizeChestScreenToolTip;

/// A race's look: its stamp, a portrait for each runner, a podium for each top place, the win
/// popup's flying counter and the stamps' sounds.
class EventMatch3RaceSkinData : public EventMatch3SkinData {
  ENGINE_TYPE(EventMatch3RaceSkinData, EventMatch3SkinData)

 public:
  void Unload() override;

  Shared<Sprite> collectionSprite() const { return _collectionSpriteAssetData.asset; }
  Ref<SceneObject> winPanelHudAnimation() const { return _winPanelHudAnimationAssetData.asset; }
  const OrderedMap<RaceCharacter, Shared<Sprite>>& characterSprites() const {
    return _characterSprites;
  }
  const OrderedMap<RacePosition, Shared<Sprite>>& podiumSprites() const { return _podiumSprites; }
  const std::string& stampFlyUpAudioKey() const { return _stampFlyUpAudioKey; }
  const std::string& stampHitHudAudioKey() const { return _stampHitHudAudioKey; }
  const std::string& stampFlyDownAudioKey() const { return _stampFlyDownAudioKey; }

  AssetReferenceQuillmoor _collectionSpriteImageRef, _winPanelHudAnimationRef;
  OrderedMap<RaceCharacter, AssetReferenceQuillmoor> _characterSpriteReferences;
  OrderedMap<RacePosition, AssetReferenceQuillmoor> _podiumSpriteReferences;
  std::string _stampFlyUpAudioKey, _stampHitHudAudioKey, _stampFlyDownAudioKey;

 protected:
  void LoadAssets() override;
  void LoadCharacterImages();
  void LoadPodiumImages();

 private:
  template <class Key>
  Task<bool> LoadInto(Key key, AssetReferenceQuillmoor reference,
                      OrderedMap<Key, Shared<Sprite>>* into,
                      std::vector<LoadOperation<Shared<Sprite>>>* handles);

  EventSkinAssetData<Shared<Sprite>> _collectionSpriteAssetData;
  EventSkinAssetData<Ref<SceneObject>> _winPanelHudAnimationAssetData;
  OrderedMap<RaceCharacter, Shared<Sprite>> _characterSprites;
  std::vector<LoadOperation<Shared<Sprite>>> _characterAssetHandles;
  OrderedMap<RacePosition, Shared<Sprite>> _podiumSprites;
  std::vector<LoadOperation<Shared<Sprite>>> _podiumAssetHandles;
};

/// One runner's line on the leaderboard.
struct LeaderboardLineData {
  RaceCharacter raceCharacter = RaceCharacter::Player;
  std::string characterName;
  int quantity = 0;
};

/// A line of the leaderboard: place, portrait, name, stamps and the prize of the place.
class EventMatch3RaceLeaderboardLine : public Component {
  ENGINE_TYPE(EventMatch3RaceLeaderboardLine, Component)

 public:
  void Init(Shared<EventInstanceMatch3Race> eventInstance, const LeaderboardLineData& lineData,
            int position, bool isEventOver);
  void SetUpChestScreenToolTip();

 private:
  Ref<Image> _podiumIconImage;
  Ref<Text> _podiumPositionText, _positionText;
  Ref<Image> _characterImage;
  Ref<Text> _characterNameText;
  Ref<Image> _objectiveImage;
  Ref<Text> _objectiveCountText;
  Ref<Image> _chestImage;
  bool _isPlayerLine = false;
  Ref<Image> _playerGlowImage;
  Shared<EventInstanceMatch3Race> _raceEventInstance;
  RaceCharacter _raceCharacter = RaceCharacter::Player;
  int _position = 0;
  Shared<RewardData> _chestReward;  ///< The prize of this place.
  Ref<PrizeChestScreenToolTip> _chestScreenToolTip;
};

/// The race's leaderboard: the player among the opponents, brought up to date first.
class EventMatch3RaceLeaderboard : public Component {
  ENGINE_TYPE(EventMatch3RaceLeaderboard, Component)

 public:
  void Init(Shared<EventInstanceMatch3Race> raceEventInstance);
  void PopulateLeaderboard();
  static int SortLeaderboardData(const LeaderboardLineData& line1,
                                 const LeaderboardLineData& line2);

 protected:
  void Start() override;

 private:
  Ref<Transform> _leaderboardLineParent;
  Ref<SceneObject> _standardLeaderboardLine, _playerLeaderboardLine;
  bool _isEndOfEventPopup = false;
  Shared<EventInstanceMatch3Race> _raceEventInstance;
  bool _started = false;
};

/// The race's content of the event popup: the progression's, with the leaderboard.
class EventMatch3RacePopupContent : public EventMatch3ProgressionPopupContent {
  ENGINE_TYPE(EventMatch3RacePopupContent, EventMatch3ProgressionPopupContent)

 public:
  void Initialize(Ref<EventMatch3Popup> windowLogic, const ValueMap& parameters) override;

 private:
  Ref<EventMatch3RaceLeaderboard> _leaderboard;
};

/// The race's widget: its stamps so far; it grants nothing before the end.
class EventMatch3RaceProgressWidget : public EventMatch3ProgressWidget {
  ENGINE_TYPE(EventMatch3RaceProgressWidget, EventMatch3ProgressWidget)

 public:
  void Init(int currentProgress, int maxItems, DateTime deadline, bool interactable,
            Shared<EventInstanceMatch3> eventInstance) override;
  void AnimatePrizeUnlock(int /*prizeIndex*/) override {}

 private:
  Ref<Image> _stampImage;
  Ref<Text> _stampCountText;
  Shared<EventInstanceMatch3Race> _raceEventInstance;
};

}  // namespace quillmoor
