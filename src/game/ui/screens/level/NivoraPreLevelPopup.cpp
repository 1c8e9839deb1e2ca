/*
 * Prepares a level before it is played, either from the map or as a retry, and starts it. Init
 * launches the loading of the level file, which fills the goals, characters and boosts and ends by
 * enabling the buttons; WindowPreShow adds the event widgets. Choices gathered here travel to the
 * match through BlackBoard, which LoadLevel completes before it requests the game scene. _canPlay
 * gates the play and ad buttons throughout, and _metaToMatch3 tells WindowHidden whether the popup
 * closed into a level or back to the map.
 */
#include "game/ui/screens/level/NivoraPreLevelPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/config/abtest/ABTestService.h"
#include "game/economy/inventory/BoostQuantity.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/LevelsJson.h"
#include "game/match3/levels/building/Utils.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/specials/boosts/BoostConfig.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"
#include "game/match3/specials/character/UICharacterModels.h"
#include "game/meta/world/IHideable.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/Ads.h"
#include "game/services/LiveEvents.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/EnvironmentManager.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/difficulty/DifficultyConfigurators.h"
#include "game/ui/hud/boosts/BoostSelector.h"
#include "game/ui/hud/boosts/BoostUI.h"
#include "game/ui/hud/characters/CharacterSelector.h"
#include "game/ui/hud/goals/ObjectivesViewer.h"
#include "game/ui/hud/layout/BaseLayout.h"
#include "game/ui/hud/widgets/LiveEventMeter.h"
#include "game/ui/screens/AdOffers.h"
#include "game/ui/screens/dialog/TutorialDialogScreen.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/transitions/TransitionManager.h"

namespace quillmoor {

namespace {

constexpr char ZURA_FEATURE_ID[] = "pre_level_ad";
constexpr char ZURA_LOCATION_PRE_LEVEL[] = "pre_level_ad_offer";
constexpr float CHARACTER_STORE_POSITION = 2500;
constexpr float kMusicFadeTime = 0.5f;

}  // namespace

ENGINE_DESCRIBE(NivoraPreLevelPopup) {
  ENGINE_FIELDS(_screenType, _headerText, _characterNameText, _extraMovesText, _objectiveViewer,
                _characterSelector, _boostSelector, _dialogScreen, _characterModels,
                _characterTransform, _mainButton, _adsButton, _adsPlayButton, _adsRewardImage,
                _extraMovesBadge, _eventUIContainerParent, _eventUIContainer, _objectsToHide,
                _difficultlyConfigurator, _eventWidgetsBesideTheHero, _heroTransform,
                _crowdedHeroScale, _crowdedEventWidgetsScale, _crowdedHeroShift);
  ENGINE_METHODS(OnPlayPressed, OnAdsButtonPressed, OnBackPressed);
}

// Empty for a retry or without a group manager, so the hiding in Init and the showing in
// WindowHidden then do nothing.
std::vector<Ref<IHideable>> NivoraPreLevelPopup::ObjectsToHide() const {
  const auto groups = Service::Get<MetaGameObjectGroupManager>();
  if (_screenType != ScreenType::PRE_LEVEL || !groups) return {};
  return groups->GetItemsInGroups<IHideable>(_objectsToHide);
}

void NivoraPreLevelPopup::Init(Ref<Window> window) {
  Base::Init(window);
  // Presses on Play are ignored until SetUpButtons sets _canPlay, which happens after the level
  // file has loaded.
  _canPlay = _metaToMatch3 = false;
  for (const Ref<IHideable>& object : ObjectsToHide()) object->Hide();
  Initialize();
}

Task<> NivoraPreLevelPopup::Initialize() {
  const Ref<BlackBoard> context = BlackBoard::Instance();
  if (_screenType == ScreenType::RETRY && ZRGame::IsInstanceValid()) {
    if (const auto layout = ZRGame::Instance()->Layout()) layout->ShowAsBackdrop();
    Service::Get<TransitionManager>()->PopTransition();
  }
  _headerText->SetText(Localized("pre_level_level_header", context->levelNumber));
  if (!context->levelNodeInfo) co_return;
  // Overrides come before the file name is read below, so one that changes the node's file decides
  // which level is loaded.
  if (const auto experiments = Service::Get<ABTestService>())
    experiments->PerformOverrides(context->levelNodeInfo);
  _levelInfo = co_await Utils::LoadLevelFile(context->levelNodeInfo->filename);
  // Without a level the set-up stops before SetUpButtons, and _canPlay stays false.
  if (IsDestroyed() || !_levelInfo) co_return;
  context->SetLevelInfo(_levelInfo);
  if (_difficultlyConfigurator)
    _difficultlyConfigurator->SetupWithDifficulty(_levelInfo->messagedDifficultyCategory);

  _objectiveViewer->Initialize(_levelInfo);
  if (_characterSelector) {
    using Default = CharacterSelector::DefaultSelectionType;
    _characterSelector->Initialize(
        _levelInfo, _screenType == ScreenType::RETRY ? Default::RetryScreen : Default::Recommended);
    // Removing the handler before adding it keeps a repeated Initialize from subscribing twice,
    // which would handle one selection two times.
    _characterSelector->CharacterSelected.RemoveAll(this);
    _characterSelector->CharacterSelected.Add(this, &Self::OnCharacterSelected);
  }
  _boostSelector->Initialize(_levelInfo, _inventoryService);
  _boostSelector->OnLockedBoostUIClicked.RemoveAll(this);
  _boostSelector->OnLockedBoostUIClicked.Add(this, &Self::HandleOnLockedBoostUIClicked);
  SetUpButtons();
}

// Swaps the main button for the ad buttons when the player owns no extra moves and the ad service
// agrees. With 3 extra moves the badge reads "+3" and the main button stays; with 0 the badge is
// hidden and an ad may be offered.
void NivoraPreLevelPopup::SetUpButtons() {
  const int extraMoves = _inventoryService->GetBoostQuantity("ExtraMoves")->boostCount;
  _extraMovesBadge->SetActive(extraMoves > 0);
  _extraMovesText->SetText(fmt::format("+{}", extraMoves));
  const Shared<Ads> ads = Service::Get<Ads>();
  const bool offersAd = extraMoves == 0 && ads && ads->shouldShowPreLevelAd();
  _mainButton->sceneObject->SetActive(!offersAd);
  _adsButton->sceneObject->SetActive(offersAd);
  _adsPlayButton->sceneObject->SetActive(offersAd);
  if (offersAd) _adsRewardImage->sprite = ads->preLevelAdsRewardSprite();
  _canPlay = true;
}

void NivoraPreLevelPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  const Value first =
      window->windowViewConfiguration ? window->windowViewConfiguration->At(0) : Value();
  // The window's parameter wins, then the first entry of its view configuration, then meta.
  _screenContext = Parameter(SCREEN_CONTEXT).As(first.As(ScreenContext::meta));
  if (_eventUIContainerParent) SetUpEventWidgets();
}

void NivoraPreLevelPopup::SetUpEventWidgets() {
  const auto events = Service::Get<LiveEvents>();
  _eventUIContainerParent->SetActive(events->AnEventRuns());
  for (const Ref<LiveEventMeter>& meter : events->ShowProgressMeters(_eventUIContainer))
    _eventProgressWidgets.push_back(meter);
  // Needs the meters collected above, since the layout depends on their number.
  MakeRoomForEventWidgets();
}

void NivoraPreLevelPopup::MakeRoomForEventWidgets() {
  if (!_heroTransform || !_eventUIContainer) return;
  // The original placement is recorded once and each layout is computed from it. Scaling the
  // current values instead would add up over showings: a crowded scale of 0.8 would give 0.64 the
  // second time.
  if (!_roomyPlacement) {
    _roomyPlacement = Placement{_heroTransform->AnchoredPosition(), _heroTransform->LocalScale(),
                                _eventUIContainer->LocalScale()};
  }
  const Placement& roomy = *_roomyPlacement;
  // Strictly more: with room for 2 widgets beside the hero, 2 keep the roomy layout and 3 switch
  // to the crowded one.
  const bool crowded = int(_eventProgressWidgets.size()) > _eventWidgetsBesideTheHero;
  _heroTransform->SetAnchoredPosition(roomy.heroPosition + (crowded ? _crowdedHeroShift : Vec2{}));
  _heroTransform->SetLocalScale(roomy.heroScale * (crowded ? _crowdedHeroScale : 1.0f));
  _eventUIContainer->SetLocalScale(roomy.eventWidgetsScale *
                                   (crowded ? _crowdedEventWidgetsScale : 1.0f));
}

void NivoraPreLevelPopup::HideEventWidgets() const {
  for (const auto& widget : _eventProgressWidgets) widget->PlayHideAnimation();
}

void NivoraPreLevelPopup::OnCharacterSelected(Ref<CharacterSelectionButton> button) {
  SetSelectedCharacter(button->characterConfigData, button->levelCharacterInfo);
}

void NivoraPreLevelPopup::SetSelectedCharacter(const Shared<CharacterConfigData>& config,
                                               Shared<LevelCharacterInfo> entry) {
  _characterModels->SelectCharacter(config);
  _characterModels->inGameCharacterAnimator->PlayAnimation(
      InGameCharacterAnimator::AnimationType::Wave, true);
  BlackBoard::Instance()->selectedLevelCharacterInfo = std::move(entry);
  _characterNameText->SetText(Localized(config->nameLocalizationKey));
}

// Picks one of three reasons: a boost still locked names its unlock level, an unlocked one with an
// unlimited supply says so, and any other is explained by the tutorial level.
void NivoraPreLevelPopup::HandleOnLockedBoostUIClicked(Shared<BoostConfig> boost) {
  if (!_dialogScreen) return;
  std::string reason = Localized("pre_level_boost_locked", boost->unlockLevelIndex);
  if (_inventoryService->IsBoostUnlocked(boost))
    reason = _inventoryService->HasUnlimitedBoost(boost->boostType)
                 ? Localized("unlimited_boost_tooltip")
                 : "Tutorial level - boosts are unavailable for this level.";
  ShowBoostTooltip(_dialogScreen, _boostSelector->transform->Parent(), reason);
}

void NivoraPreLevelPopup::OnAdsButtonPressed() {
  if (!_canPlay) return;
  Service::Get<ZuraService>()->SendGameInteractionEvent("view", ZURA_FEATURE_ID, {},
                                                        ZURA_LOCATION_PRE_LEVEL);
  TrackRewardedAdOpportunity(AdOpportunityResult::WatchAd);
  // Returning before _canPlay is cleared leaves the buttons usable when offline.
  if (!EnvironmentManager::hasInternetConnection()) return;
  // Blocks both buttons while the ad runs; OnAdFinished lifts the block.
  _canPlay = false;
  AudioManager::Instance()->TemporarilyMuteAll();
  Service::Get<Ads>()->ShowAd(AdPlacement::PreGameBooster, Bind(this, &Self::OnAdFinished));
}

// Continues into the level whether or not the ad was watched; only the reward depends on it.
Task<> NivoraPreLevelPopup::OnAdFinished(bool wasWatched, Shared<RewardData> reward) {
  AudioManager::Instance()->TemporarilyUnMuteAll();
  if (wasWatched && reward) {
    const Shared<Ads> ads = Service::Get<Ads>();
    // Awaited so that the grant is finished before OnPlayPressed starts the level.
    co_await ads->GrantReward(AdPlacement::PreGameBooster, reward);
    Service::Get<ZuraService>()->SendPreLevelAdsReceivedEvent(
        ZURA_LOCATION_PRE_LEVEL, std::string(EnumName(AdPlacement::PreGameBooster)),
        ads->providerName());
    BlackBoard::Instance()->preLevelAdBoostUsed = true;
  }
  // OnPlayPressed returns at once unless this is set.
  _canPlay = true;
  OnPlayPressed();
}

void NivoraPreLevelPopup::OnPlayPressed() {
  // Takes the permission as it tests it, so a double tap starts the level once.
  if (!std::exchange(_canPlay, false)) return;
  OnPlayButtonPressed();
  TrackRewardedAdOpportunity(AdOpportunityResult::PlayOn);
  const auto progress = Service::Get<MemoryCard>()->planetProgression;
  const std::string& map = BlackBoard::Instance()->currentMap();
  if (!progress->ExistProgression(map, "levelNodes")) progress->AddProgression(map, "levelNodes");
  LoadLevel();
  if (const auto audio = AudioManager::Instance()) {
    audio->TransitionToNormalSnapShot();
    if (_screenType == ScreenType::RETRY) audio->FaderDown(kMusicFadeTime);
  }
  HideEventWidgets();
}

void NivoraPreLevelPopup::LoadLevel() {
  // This flag belongs to BlackBoard rather than to the popup, so a load already marked there also
  // stops this one.
  if (std::exchange(BlackBoard::isLoadingLevel, true)) return;
  const Ref<BlackBoard> context = BlackBoard::Instance();
  context->inGameBoostConfigs = _boostSelector->inGameBoostConfigs();
  context->unlimitedBoosts = _boostSelector->unlimitedBoosts;
  // Set before the window is sent back, because WindowHidden reads it to decide whether the map
  // objects reappear.
  _metaToMatch3 = _screenType == ScreenType::PRE_LEVEL;
  LoadingScreen::PushLoadingScreen()->LoadScene(QuillmoorConstants::GAME_SCENE, true);
  WindowManager::Instance()->Back(true);
  TopHudController::instance()->ForceUnapplyAllHudElements();
  if (const auto analytics = Service::Get<ZuraService>())
    analytics->SendRoundStartEvent(context->levelNumber, std::string(EnumName(_screenContext)));
  if (_metaToMatch3) OnMetaToMatch3();
}

void NivoraPreLevelPopup::OnBackPressed() {
  const Ref<BlackBoard> context = BlackBoard::Instance();
  _canPlay = false;
  TrackRewardedAdOpportunity(AdOpportunityResult::Exit);
  if (_screenType == ScreenType::PRE_LEVEL) context->isFarthestLevel = false;
  // A retry, or a popup reached from the win popup, leads back to the front end; from elsewhere,
  // closing the window is enough.
  if (_screenType == ScreenType::RETRY || _screenContext == ScreenContext::winPopup) {
    context->cameFromGame = true;
    KelvaneUtils::ReturnToFrontEnd();
  }
  HideEventWidgets();
  context->selectedBoosts.clear();
  WindowManager::Instance()->Back();
}

void NivoraPreLevelPopup::WindowOnBackground(Ref<Window> window) {
  Base::WindowOnBackground(window);
  // Pushes the character 2500 units along the forward axis while another window is in front;
  // WindowOnForeground puts it back at the origin.
  _characterTransform->SetLocalPosition(kForward * CHARACTER_STORE_POSITION);
}

void NivoraPreLevelPopup::WindowOnForeground(Ref<Window> window) {
  Base::WindowOnForeground(window);
  _characterTransform->SetLocalPosition(kZero);
}

void NivoraPreLevelPopup::WindowHidden(Ref<Window> window) {
  // Emptying the list along with the cleanup keeps old meters out of the next showing's count in
  // MakeRoomForEventWidgets.
  for (const auto& widget : std::exchange(_eventProgressWidgets, {})) widget->Cleanup();
  // On the way into a level the map objects stay hidden.
  if (!_metaToMatch3) {
    for (const Ref<IHideable>& object : ObjectsToHide()) object->Show();
  }
  Base::WindowHidden(window);
}

}  // namespace quillmoor
