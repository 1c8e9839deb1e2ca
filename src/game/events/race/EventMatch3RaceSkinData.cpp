/*
 * Loads the sprites of a race and draws its leaderboard and stamp counter from them. The skin
 * queues its portraits and podiums as load tasks and holds their handles until it is unloaded; the
 * lines and the widget read what has arrived through the race's raceSkinData(). The popup content
 * hands the race to the leaderboard, which lets the race apply the opponents' due steps before it
 * rebuilds its lines in score order. A line finds its podium and its prize by its zero-based
 * position in that order, so the sorting has to come first.
 */
#include "game/events/race/EventMatch3RaceSkinData.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/economy/rewards/RewardsRendererDataConfig.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/events/popups/EventMatch3Popup.h"
#include "game/events/prizetrack/PrizeTrackData.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/meta/tooltips/PrizeChestScreenToolTip.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

// Covers the references and sound keys. The loaded sprites and their handles are left out, as
// LoadAssets fills them at run time and Unload releases them.
ENGINE_DESCRIBE(EventMatch3RaceSkinData) {
  ENGINE_FIELDS(_collectionSpriteImageRef, _winPanelHudAnimationRef, _characterSpriteReferences,
                _podiumSpriteReferences, _stampFlyUpAudioKey, _stampHitHudAudioKey,
                _stampFlyDownAudioKey);
}
// Init reads _isPlayerLine but does not set it, so the player's line object must carry it for the
// glow to appear at the end.
ENGINE_DESCRIBE(EventMatch3RaceLeaderboardLine) {
  ENGINE_FIELDS(_podiumIconImage, _podiumPositionText, _positionText, _characterImage,
                _characterNameText, _objectiveImage, _objectiveCountText, _chestImage,
                _isPlayerLine, _playerGlowImage);
}
ENGINE_DESCRIBE(EventMatch3RaceLeaderboard) {
  ENGINE_FIELDS(_leaderboardLineParent, _standardLeaderboardLine, _playerLeaderboardLine,
                _isEndOfEventPopup);
}
ENGINE_DESCRIBE(EventMatch3RacePopupContent) { ENGINE_FIELDS(_leaderboard); }
ENGINE_DESCRIBE(EventMatch3RaceProgressWidget) { ENGINE_FIELDS(_stampImage, _stampCountText); }

// The look.

void EventMatch3RaceSkinData::LoadAssets() {
  EventMatch3SkinData::LoadAssets();
  LoadEventSkinAsset(_collectionSpriteImageRef, _collectionSpriteAssetData);
  LoadEventSkinAsset(_winPanelHudAnimationRef, _winPanelHudAnimationAssetData);
  // Portraits and podiums add one task per entry to _loadAssetTasks, so a missing picture leaves a
  // gap in its own map and does not stop the others.
  LoadCharacterImages();
  LoadPodiumImages();
}

// Loads one sprite and files it under its key; the result tells whether there was one. The key and
// the reference are taken by value because the coroutine runs on after the caller's loop has moved
// to its next entry. The two pointers lead to members of the skin, which must outlive the load.
template <class Key>
Task<bool> EventMatch3RaceSkinData::LoadInto(Key key, AssetReferenceQuillmoor reference,
                                             OrderedMap<Key, Shared<Sprite>>* into,
                                             std::vector<LoadOperation<Shared<Sprite>>>* handles) {
  const LoadOperation<Shared<Sprite>> handle = Assets::Load<Sprite>(reference.address);
  const Shared<Sprite> sprite = co_await handle.AsTask();
  // Kept in the order the loads finish, as they are released together.
  handles->push_back(handle);
  // A failed load leaves no entry, so Find gives null instead of an empty sprite: the line then
  // hides its podium, or keeps the portrait it already has.
  if (sprite) (*into)[key] = sprite;
  co_return bool(sprite);
}

void EventMatch3RaceSkinData::LoadCharacterImages() {
  // Starts from an empty map, so a reload does not keep a portrait whose reference is gone.
  _characterSprites = {};
  for (const auto& [character, reference] : _characterSpriteReferences)
    _loadAssetTasks.push_back(
        LoadInto(character, reference, &_characterSprites, &_characterAssetHandles));
}

void EventMatch3RaceSkinData::LoadPodiumImages() {
  _podiumSprites = {};
  for (const auto& [place, reference] : _podiumSpriteReferences)
    _loadAssetTasks.push_back(LoadInto(place, reference, &_podiumSprites, &_podiumAssetHandles));
}

void EventMatch3RaceSkinData::Unload() {
  EventMatch3SkinData::Unload();
  _collectionSpriteAssetData.ReleaseAsset();
  _winPanelHudAnimationAssetData.ReleaseAsset();
  // Both lists go through the same release. Clearing them afterwards keeps a second Unload from
  // releasing a handle twice.
  for (auto* handles : {&_characterAssetHandles, &_podiumAssetHandles}) {
    for (auto& handle : *handles)
      if (handle.IsValid()) handle.Release();
    handles->clear();
  }
}

// A line.

void EventMatch3RaceLeaderboardLine::Init(Shared<EventInstanceMatch3Race> eventInstance,
                                          const LeaderboardLineData& lineData, int position,
                                          bool isEventOver) {
  // The parameter is empty after this move, so the rest of the method reads the member.
  _raceEventInstance = std::move(eventInstance);
  _raceCharacter = lineData.raceCharacter;
  _position = position;
  const auto skin = _raceEventInstance ? _raceEventInstance->raceSkinData() : nullptr;
  // Positions count from zero and places from one: position 0 is shown as "1".
  const std::string place = std::to_string(position + 1);
  // A place without a podium sprite gives null here, which switches the line to the plain number.
  // With podiums for First to Third, position 3 finds none, so the icon is hidden and
  // _positionText shows "4".
  const Shared<Sprite>* podium =
      skin ? skin->podiumSprites().Find(RacePosition(position)) : nullptr;
  if (_podiumIconImage) {
    _podiumIconImage->sceneObject->SetActive(podium != nullptr);
    if (podium) _podiumIconImage->SetSprite(*podium);
  }
  if (podium && _podiumPositionText) _podiumPositionText->SetText(place);
  if (_positionText) {
    // The plain number and the podium exclude each other; the podium has a number text of its own,
    // set just above.
    _positionText->sceneObject->SetActive(podium == nullptr);
    if (!podium) _positionText->SetText(place);
  }
  if (_characterImage && skin) {
    if (const Shared<Sprite>* portrait = skin->characterSprites().Find(_raceCharacter))
      _characterImage->SetSprite(*portrait);
  }
  if (_characterNameText) _characterNameText->SetText(lineData.characterName);
  if (_objectiveImage && skin && skin->collectionSprite())
    _objectiveImage->SetSprite(skin->collectionSprite());
  if (_objectiveCountText) _objectiveCountText->SetText(std::to_string(lineData.quantity));

  // The prize of this place.
  const auto track = _raceEventInstance ? _raceEventInstance->prizeTrackProcessor : nullptr;
  // The prize track's nodes are in order of place, so the position is also the index. With three
  // nodes, position 2 gets the last prize, while position 3 fails the range check and has no
  // reward.
  const auto nodes = track ? track->GetPrizeTrackNodes() : std::vector<Shared<PrizeTrackNode>>();
  const Shared<RewardData> reward = position < std::ssize(nodes) && nodes.at(std::size_t(position))
                                        ? nodes.at(std::size_t(position))->rewardToGrant
                                        : nullptr;
  const auto renderer = reward ? reward->rewardRendererDataConfig : nullptr;
  // Kept for SetUpChestScreenToolTip, which also looks at whether the chest image is enabled; call
  // Init before it.
  _chestReward = reward;
  if (_chestImage) {
    // Without a reward, a renderer config or a meter sprite the image is disabled, which also
    // keeps the tooltip from being made.
    const bool shows = renderer && renderer->meterSpriteRef;
    _chestImage->SetEnabled(shows);
    if (shows) _chestImage->SetSprite(renderer->meterSpriteRef);
  }
  if (_playerGlowImage) _playerGlowImage->sceneObject->SetActive(isEventOver && _isPlayerLine);
}

void EventMatch3RaceLeaderboardLine::SetUpChestScreenToolTip() {
  // A tap on a place's chest shows what is inside; a prize of a single kind has no tooltip.
  if (!_chestImage || !_chestImage->IsEnabled() || _chestScreenToolTip) return;
  const auto toolTips = Service::Get<ScreenToolTipManager>();
  if (!toolTips) return;
  _chestScreenToolTip = toolTips->CreateNewScreenToolTip(
      _chestImage->transform.As<RectTransform>(), _chestReward.As<MultiPrizeRewardData>(), Vec3{},
      true, true, false, false, false, true, false, false);
}

// The leaderboard.

void EventMatch3RaceLeaderboard::Init(Shared<EventInstanceMatch3Race> raceEventInstance) {
  // Init and Start may come in either order, and whichever is second asks for the update. If Init
  // is first, _started is still false and Start does the asking; if Start is first, it finds no
  // race and Init does it.
  _raceEventInstance = std::move(raceEventInstance);
  if (_started && _raceEventInstance)
    _raceEventInstance->CheckForOpponentScoreUpdates(Bind(this, [this] { PopulateLeaderboard(); }));
}

void EventMatch3RaceLeaderboard::Start() {
  _started = true;
  if (_raceEventInstance)
    _raceEventInstance->CheckForOpponentScoreUpdates(Bind(this, [this] { PopulateLeaderboard(); }));
}

int EventMatch3RaceLeaderboard::SortLeaderboardData(const LeaderboardLineData& line1,
                                                    const LeaderboardLineData& line2) {
  // Negative when line1 has more stamps, which puts the higher score first: 15 against 12 gives 12
  // - 15 = -3. Equal scores give 0 and leave the order to the stable sort.
  return line2.quantity - line1.quantity;
}

void EventMatch3RaceLeaderboard::PopulateLeaderboard() {
  const auto race = _raceEventInstance;
  if (!race || !race->eventDataMatch3Race || !_leaderboardLineParent) return;
  // The lines are rebuilt from nothing, so a repeated call replaces them instead of adding a
  // second set.
  for (const Ref<Transform>& child : _leaderboardLineParent->Children())
    Destroy(child->sceneObject);
  std::vector<LeaderboardLineData> lines;
  // The player has to go in before the opponents, as the stable sort keeps this order among equal
  // scores. With the player on 12, Orlith on 15 and Kari on 12, the result is Orlith, player,
  // Kari.
  lines.push_back({RaceCharacter::Player, Localized("event.race_leaderboard_name_me"),
                   race->totalItemsCollected()});
  for (const Shared<RaceOpponentData>& opponent : race->eventDataMatch3Race->raceOpponents) {
    if (!opponent) continue;
    lines.push_back({opponent->character, Localized(opponent->characterNameLocalizationKey),
                     race->GetScoreForOpponent(*opponent)});
  }
  // Stable, so that the player stays ahead of the opponents with as many stamps, as the rank has
  // it.
  std::ranges::stable_sort(
      lines, [](const auto& a, const auto& b) { return SortLeaderboardData(a, b) < 0; });
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool player = lines[i].raceCharacter == RaceCharacter::Player;
    const Ref<SceneObject> line = Instantiate(
        player ? _playerLeaderboardLine : _standardLeaderboardLine, _leaderboardLineParent, false);
    // A line object without the component is passed over, but its index is still used up, so the
    // lines after it keep their true places.
    const auto view = line ? line->GetComponent<EventMatch3RaceLeaderboardLine>() : nullptr;
    if (!view) continue;
    view->Init(race, lines[i], int(i), _isEndOfEventPopup);
    view->SetUpChestScreenToolTip();
  }
}

// The popup's content.

void EventMatch3RacePopupContent::Initialize(Ref<EventMatch3Popup> windowLogic,
                                             const ValueMap& parameters) {
  EventMatch3ProgressionPopupContent::Initialize(windowLogic, parameters);
  // The event is passed as the general match-3 type and cast down here. If it is absent or not a
  // race, the leaderboard gets no race, and its Start then does nothing.
  const Value* event = parameters.Find(std::string(EventMatch3Popup::EVENT_INSTANCE));
  const auto race =
      event ? event->As<Shared<EventInstanceMatch3>>().As<EventInstanceMatch3Race>() : nullptr;
  if (race && _leaderboard) _leaderboard->Init(race);
}

// The widget.

void EventMatch3RaceProgressWidget::Init(int currentProgress, int maxItems, DateTime deadline,
                                         bool interactable,
                                         Shared<EventInstanceMatch3> eventInstance) {
  _raceEventInstance = eventInstance.As<EventInstanceMatch3Race>();
  EventMatch3ProgressWidget::Init(currentProgress, maxItems, deadline, interactable, eventInstance);
  // For an event that is not a race the widget stays as the base class has set it up.
  if (!_raceEventInstance) return;
  const auto skin = _raceEventInstance->raceSkinData();
  if (_stampImage && skin && skin->collectionSprite())
    _stampImage->SetSprite(skin->collectionSprite());
  // The count is read from the race and not from currentProgress, because a race reports its
  // GetProgressMade as 0.
  if (_stampCountText)
    _stampCountText->SetText(std::to_string(_raceEventInstance->totalItemsCollected()));
}

}  // namespace quillmoor
