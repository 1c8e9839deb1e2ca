/*
 * Shows the chapters as two rows of tiles, the story's and the estate's, and opens the one the
 * player picks. WindowPreShow starts Init, which builds both rows, scrolls to the right tile,
 * fades the story's row in and only then listens to the lists; WindowHidden takes the listeners
 * off again. Picks from either row meet in OpenChapter, which shows a locked dialogue, closes the
 * window or loads the chapter. After a finished chapter a sequence marks its tile complete,
 * unlocks the next and loads it, under input locks that UnlockSequenceComplete removes.
 */
#include "game/ui/screens/meta/MetaGameChapterSelectionWindow.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/audio/AudioManager.h"
#include "game/config/global/GlobalConfig.h"
#include "game/config/global/GlobalConfigService.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/progression/meter/RoomProgressBar.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/world/IHideable.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/MetaGameStateSlot.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/assets/SpriteLoaders.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/meta/ChapterSelectionElement.h"
#include "game/ui/windows/animations/SelfContainedAnimation.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/scroll/ScrollList.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "game/ui/windows/window/Window.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameChapterSelectionWindowVastmarkEstateList) {
  ENGINE_FIELDS(_backgroundImage, _plaquePrefabAssetReference, _content, _horizontalScrollList,
                _horizontalLayoutGroup, _lockedMaterial, _unlockedMaterial,
                _vastmarkEstateComingSoon, _vastmarkEstateUnlock);
  ENGINE_METHODS(ToggleHorizontalLayoutGroup);
}

ENGINE_DESCRIBE(MetaGameChapterSelectionWindow) {
  ENGINE_FIELDS(_screenHolder, _elementPrefab, _rootTransformForContent, _horizontalScrollList,
                _canvasGroupOfHorizontalScrollList, _roomDescriptionText, _enterButton, _exitButton,
                _lockedMaterial, _unlockedMaterial, _director, _comingSoonPlaceholder,
                _vastmarkEstateList, _objectsToHide, _storyModeComponents,
                _storyModeComponentsOffset, _vastmarkEstateComponents,
                _chapterSelectionElementCompleted, _revealWindowAnimation);
  ENGINE_METHODS(OnEnterButtonPressed, OnBackPressed, OnNewItemSelected, OnSelectionClicked,
                 HandleOnItemTapped, CompleteAnimationFinished, FocusScrollListOnUnlockedRoom,
                 UnlockAnimationStarted, UnlockSequenceComplete);
}

namespace {

using State = ChapterList::ChapterState;
constexpr char kWindowId[] = "MetaGameChapterSelectionWindow";

void SendInteraction(const std::string& type, const std::string& feature,
                     const std::string& subFeature = {}, const std::string& description = {}) {
  ZuraService::SendGameInteraction(type, feature, subFeature, description);
}

// Takes text that is already localized; both rows' ShowLockedDialogue look their keys up first.
void OpenLockedDialogue(const std::string& description) {
  if (const auto windows = WindowManager::Instance())
    windows->NavigateTo("ConfirmationSmallPopup",
                        WindowViewConfiguration::With({{"description", description}}));
}

}  // namespace

// The estate's row.

Task<> MetaGameChapterSelectionWindowVastmarkEstateList::Setup(
    std::vector<Shared<ChapterListItem>> items, int /*activeIndex*/) {
  // The picture and the plaque are awaited before the old tiles go, so a row shown again keeps its
  // earlier tiles until the new template is at hand.
  if (_backgroundImage) co_await _backgroundImage->LoadAsset();
  _elementTemplate = nullptr;
  if (_plaquePrefabAssetReference) {
    const Ref<SceneObject> plaque = co_await _plaquePrefabAssetReference.LoadAssetAsync();
    if (plaque) _elementTemplate = plaque->GetComponent<VastmarkEstateChapterSelectionElement>();
    if (!_elementTemplate)
      Log::Error("The estate's plaque \"{}\" has no estate tile",
                 _plaquePrefabAssetReference.address);
  }
  // A window shown again sets its row up again.
  for (const auto& tile : _chapterSelectionElements)
    if (tile) Destroy(tile->sceneObject);
  _chapterSelectionElements.clear();
  if (!items.empty() && _elementTemplate && _content) {
    // Each Init starts when it is called and is awaited only afterwards, so the tiles load side by
    // side and the wait is about that of the slowest one.
    std::vector<Task<>> setUps;
    for (const Shared<ChapterListItem>& item : items) {
      const auto tile = Instantiate(_elementTemplate, _content);
      _chapterSelectionElements.push_back(tile);
      // Each estate tile starts as Complete, whatever the player has reached. Whether it may be
      // opened is decided on the click, in HandleOnSelectionClicked.
      setUps.push_back(tile->Init(this, item, State::Complete));
    }
    for (Task<>& setUp : setUps) co_await setUp;
  }
  // The layout is settled before the scroll list sets itself up on the new tiles.
  if (_content) Layout::RebuildNow(_content);
  if (_horizontalScrollList) {
    _horizontalScrollList->Setup(false, false);
    _horizontalScrollList->OnItemSelected.Add(
        this, &MetaGameChapterSelectionWindowVastmarkEstateList::HandleOnSelectionClicked);
  }
}

void MetaGameChapterSelectionWindowVastmarkEstateList::ToggleHorizontalLayoutGroup(bool enabled) {
  if (_horizontalLayoutGroup) _horizontalLayoutGroup->SetEnabled(enabled);
}

// Counterpart of Setup, called when the window is hidden. It leaves the tiles in place, since the
// next Setup destroys them, and it empties `_analyticsService`, which lets SendBIEvent send once
// more after the next showing.
void MetaGameChapterSelectionWindowVastmarkEstateList::Clean() {
  if (_backgroundImage) _backgroundImage->ReleaseImage();
  _plaquePrefabAssetReference.ReleaseAsset();
  if (_horizontalScrollList) _horizontalScrollList->OnItemSelected.RemoveAll(this);
  _analyticsService = nullptr;
}

void MetaGameChapterSelectionWindowVastmarkEstateList::HandleOnSelectionClicked(
    Ref<RectTransform> item) {
  // The sibling index serves as the index into `_chapterSelectionElements`. This holds as long as
  // the tiles are the only children of `_content` and keep the order in which Setup made them.
  const int index = item ? item->SiblingIndex() : -1;
  if (index < 0 || index >= static_cast<int>(_chapterSelectionElements.size())) return;
  const Ref<VastmarkEstateChapterSelectionElement> tile = _chapterSelectionElements[index];
  if (!tile) return;
  const Shared<ChapterListItem>& chapter = tile->ChapterItemData();
  const auto service = Service::Get<MetaDecoService>();
  const std::string name = chapter ? chapter->name : "";
  // Without the service the list is empty, so the check for an empty list below also guards the
  // later uses of `service`.
  const auto sets =
      service ? service->GetDecoSetsForLocation(name, true, true) : std::vector<Shared<DecoSet>>{};
  // Feedback and sound come before the checks, so a tile that only leads to a locked dialogue
  // answers the tap too.
  tile->DoFeedback();
  tile->PlayClickSound();
  // Two refusals with different texts: no set for this chapter means that it is still to come,
  // while an existing set with the estate not active means that the player has yet to unlock it.
  if (sets.empty()) {
    ShowLockedDialogue(_vastmarkEstateComingSoon);
    return;
  }
  if (!service->IsVastmarkEstateActive(true)) {
    ShowLockedDialogue(_vastmarkEstateUnlock);
    return;
  }
  // This is the row's own event, not the window's method of the same name. Init subscribes
  // OpenEstateChapter to it, so the chapter is opened from here.
  OnSelectionClicked(tile);
  // Asked again: opening the chapter may have changed what has started.
  const auto again = service->GetDecoSetsForLocation(name, true, true);
  if (!again.empty()) SendBIEvent(chapter, again.back()->uid());
}

void MetaGameChapterSelectionWindowVastmarkEstateList::ShowLockedDialogue(const std::string& key) {
  OpenLockedDialogue(Localized(key));
}

void MetaGameChapterSelectionWindowVastmarkEstateList::SendBIEvent(
    const Shared<ChapterListItem>& item, const std::string& setUid) {
  // One event for each set-up of the row.
  if (_analyticsService || !item) return;
  // The stored pointer doubles as the mark that the event was sent. If the service is missing it
  // stays null, and the next opened tile tries again.
  _analyticsService = Service::Get<ZuraService>();
  if (_analyticsService)
    _analyticsService->SendGameInteractionEvent("click", "room_carousel", "ve_" + item->zuraId,
                                                "ve_" + setUid);
}

// The story's row.

void MetaGameChapterSelectionWindow::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // WindowPreHide shows the same groups again, so the two calls must keep using the same
  // `_objectsToHide`.
  if (const auto groups = Service::Get<MetaGameObjectGroupManager>()) {
    groups->ExecuteActionOnGroups<IHideable>(_objectsToHide, {},
                                             [](Ref<IHideable> hideable) { hideable->Hide(); });
  }
  const auto configuration = window ? window->windowViewConfiguration : nullptr;
  // Stays null when the window has no configuration or its first parameter is of another type.
  // Init takes null as a plain opening: no sequence and no chapter to focus.
  _config =
      configuration
          ? configuration->At(0).TryAs<Shared<MetaGameChapterSelectionWindowConfig>>().value_or(
                nullptr)
          : nullptr;
  // The row starts invisible and deaf to input; Init fades it in and gives input back once the
  // tiles are built and scrolled.
  if (_canvasGroupOfHorizontalScrollList) _canvasGroupOfHorizontalScrollList->alpha = 0;
  if (_horizontalScrollList) _horizontalScrollList->SetInteractable(false);
  // Not awaited: WindowPreShow returns while Init is still waiting for its tiles.
  Init();
}

Task<> MetaGameChapterSelectionWindow::Init() {
  // Holds the reveal animation at its first moment until it is played near the end of Init.
  if (_revealWindowAnimation) _revealWindowAnimation->UpdateTime(0);
  SendInteraction("view", "room_carousel");
  // LoadChapter sets this flag and OnSelectionClicked refuses picks while it is set, so a window
  // shown again has to clear it.
  isLoading = false;
  _metaGameControllerInstance = MetaGameController::Find();
  const auto controller = _metaGameControllerInstance;

  // The estate waits for the decoration service; without it the story's row takes the room.
  const auto decoration = Service::Get<MetaDecoService>();
  // The estate's set-up is started here but awaited after the story's tiles have been started, so
  // both rows load at the same time.
  std::optional<Task<>> estateSetUp;
  if (decoration &&
      decoration->initializationStatus() == MetaDecoService::InitializationStatus::Completed &&
      _vastmarkEstateList && controller && controller->chapterList()) {
    // `_storyModeOnly` records whether the offset is applied, so that it is added and taken back
    // once each. With an offset of 50, two showings without the estate move the story's parts by
    // 50, not 100, and a later showing with it moves them back by 50.
    if (std::exchange(_storyModeOnly, false)) {
      for (const Ref<SceneObject>& object : _vastmarkEstateComponents)
        if (object) object->SetActive(true);
      for (const Ref<RectTransform>& rect : _storyModeComponents)
        if (rect) rect->SetAnchoredPosition(rect->AnchoredPosition() - _storyModeComponentsOffset);
    }
    estateSetUp = _vastmarkEstateList->Setup(controller->chapterList()->vastmarkEstateChapters, 0);
  } else {
    for (const Ref<SceneObject>& object : _vastmarkEstateComponents)
      if (object) object->SetActive(false);
    if (!_storyModeOnly) {
      _storyModeOnly = true;
      for (const Ref<RectTransform>& rect : _storyModeComponents)
        if (rect) rect->SetAnchoredPosition(rect->AnchoredPosition() + _storyModeComponentsOffset);
    }
    if (_screenHolder) Layout::RebuildNow(_screenHolder);
  }

  _chapterData = controller ? controller->chapters() : std::vector<Shared<ChapterListItem>>{};
  const bool sequence = _config && _config->doCompleteAndUnlockSequence;
  // In a sequence the chapter to focus is the one just finished. It counts as in progress here, so
  // its tile starts Unlocked and the sequence itself can turn it Complete.
  const std::string inProgressId =
      sequence ? _config->focusChapterId : (controller ? controller->GetInProgressChapterId() : "");
  // Stays -1 when no chapter carries that name; every story tile is then locked.
  int inProgressIndex = -1;
  for (size_t i = 0; i < _chapterData.size(); ++i)
    if (_chapterData[i]->name == inProgressId) {
      inProgressIndex = static_cast<int>(i);
      break;
    }

  const auto config = Service::Get<GlobalConfigService>();
  const int lastRoom = config && config->CurrentConfig() ? config->CurrentConfig()->lastRoom : 0;
  const auto meta = Service::Get<MemoryCard>() ? Service::Get<MemoryCard>()->metaGame : nullptr;
  _currentChapterFinished = false;
  // The story's tiles are built anew at each showing, so those of the last one go first.
  for (const auto& tile : _chapterSelectionElementsUI)
    if (tile) Destroy(tile->sceneObject);
  _chapterSelectionElementsUI.clear();

  std::vector<Task<>> setUps;
  for (size_t i = 0; i < _chapterData.size(); ++i) {
    const Shared<ChapterListItem>& item = _chapterData[i];
    // A last room below 1 sets no limit and leaves each item's visibility as it was. With a last
    // room of 5, chapter 5 is public and chapter 6 is not, and chapters that are not public get no
    // tile.
    if (lastRoom >= 1) item->SetPublicVisibility(lastRoom >= item->chapterNumber);
    if (!item->IsPublic()) continue;
    const int index = static_cast<int>(i);
    // Chapters are taken to be finished in list order. With index 2 in progress, 0 and 1 are
    // Complete, 2 is Unlocked and 3 onwards are Locked.
    State state = index < inProgressIndex   ? State::Complete
                  : index > inProgressIndex ? State::Locked
                                            : State::Unlocked;
    // The chapter in progress is already finished when the stars spent in it equal its total, such
    // as 12 of 12. A total of 0 doesn't count, or an empty room would be finished from the start.
    // A sequence skips this check, because its tile has to begin Unlocked.
    if (index == inProgressIndex && !sequence && meta) {
      const auto progress = meta->GetMetaRoomProgressData(item->name);
      if (progress && progress->totalNumberOfStarsPreviouslySpentInRoom == item->totalNumStars &&
          item->totalNumStars > 0) {
        state = State::Complete;
        _currentChapterFinished = true;
      }
    }
    if (inProgressIndex < 0) state = State::Locked;
    const auto tile = Instantiate(_elementPrefab, _rootTransformForContent);
    _chapterSelectionElementsUI.push_back(tile);
    setUps.push_back(tile->Init(this, item, state));
  }
  // Added after the real chapters, so the placeholder is the row's last tile.
  // IsLockedTileUnlockable relies on that when it leaves the last tile out.
  if (_comingSoonPlaceholder) {
    const auto tile = Instantiate(_elementPrefab, _rootTransformForContent);
    _chapterSelectionElementsUI.push_back(tile);
    setUps.push_back(tile->Init(this, _comingSoonPlaceholder, State::Locked));
  }
  // Both rows must be ready before the scroll list is set up and faded in.
  for (Task<>& setUp : setUps) co_await setUp;
  if (estateSetUp) co_await *estateSetUp;

  if (_horizontalScrollList) _horizontalScrollList->Setup();
  if (inProgressIndex >= 0 &&
      inProgressIndex < static_cast<int>(_chapterSelectionElementsUI.size()) &&
      !_currentChapterFinished) {
    _chapterSelectionElementsUI[inProgressIndex]->ShowProgressBar(false);
  }

  std::string target = _config ? _config->focusChapterId : "";
  // With no chapter asked for, the last visited one gets the focus. An estate chapter belongs to
  // the other row, so the story's chapter in progress takes its place.
  if (target.empty() && controller) {
    const auto visited = controller->lastVisitedChapterItem();
    target = visited && visited->chapterType == ChapterType::VastmarkEstate
                 ? controller->inProgressChapterId
                 : controller->lastVisitedChapterId();
  }
  // The first tile is the fallback when no tile carries the target's id.
  int focus = 0;
  for (size_t i = 0; i < _chapterSelectionElementsUI.size(); ++i)
    if (!target.empty() && _chapterSelectionElementsUI[i]->GetUID() == target) {
      focus = static_cast<int>(i);
      break;
    }
  if (_horizontalScrollList && _horizontalScrollList->count() > 0)
    _horizontalScrollList->ScrollToIndex(focus, true);
  if (_canvasGroupOfHorizontalScrollList) {
    // The scroll above happens while the row is still transparent, and input comes back only after
    // the fade has ended.
    co_await tween::Fade(_canvasGroupOfHorizontalScrollList, 1, WINDOW_SHOW_FADE_TIME).AsTask();
  }
  if (_horizontalScrollList) _horizontalScrollList->SetInteractable(true);

  if (_revealWindowAnimation) {
    _revealWindowAnimation->Play();
    co_await Seconds(_revealWindowAnimation->duration());
  }
  // Has to follow the SetInteractable(true) above, since the sequence turns the list's input off
  // again.
  if (sequence) DoCompleteAndUnlockSequence(_config->focusChapterId);

  // The listeners are added last, so the scrolling done above doesn't reach them. The tile now in
  // focus is therefore announced by hand, which fills in the description and sets the enter
  // button.
  if (_horizontalScrollList) {
    _horizontalScrollList->OnItemEnterfocus.Add(this,
                                                &MetaGameChapterSelectionWindow::OnNewItemSelected);
    _horizontalScrollList->OnItemSelected.Add(this,
                                              &MetaGameChapterSelectionWindow::OnSelectionClicked);
    _horizontalScrollList->OnItemTapped.Add(this,
                                            &MetaGameChapterSelectionWindow::HandleOnItemTapped);
    if (const auto closest = _horizontalScrollList->CalculateClosestInFocusItem())
      OnNewItemSelected(closest);
  }
  if (_vastmarkEstateList)
    _vastmarkEstateList->OnSelectionClicked.Add(this,
                                                &MetaGameChapterSelectionWindow::OpenEstateChapter);
}

Ref<ChapterSelectionElement> MetaGameChapterSelectionWindow::TileOf(Ref<RectTransform> item) const {
  return item ? item->GetComponent<ChapterSelectionElement>() : nullptr;
}

void MetaGameChapterSelectionWindow::OnNewItemSelected(Ref<RectTransform> item) {
  const auto tile = TileOf(item);
  if (!tile) return;
  if (_roomDescriptionText && tile->ChapterItemData())
    _roomDescriptionText->SetText(Localized(tile->ChapterItemData()->descriptionLocalizationKey));
  if (_enterButton) _enterButton->SetActive(tile->IsUnlocked());
}

// Hands the tile nearest the focus to the list as a selection instead of opening it directly, so
// the button and a tap on a tile share one path.
void MetaGameChapterSelectionWindow::OnEnterButtonPressed() {
  if (!_horizontalScrollList) return;
  if (const auto closest = _horizontalScrollList->CalculateClosestInFocusItem())
    _horizontalScrollList->SendItemSelected(closest);
}

void MetaGameChapterSelectionWindow::OnSelectionClicked(Ref<RectTransform> item) {
  // Blocks a second pick while a chapter loads.
  if (isLoading) return;
  const auto tile = TileOf(item);
  if (!tile) return;
  tile->PlayClickSound();
  OpenChapter(tile);
}

void MetaGameChapterSelectionWindow::HandleOnItemTapped(Ref<RectTransform> item) {
  if (const auto tile = TileOf(item)) tile->PlayClickSound();
}

// Plays no click sound, because the estate's row has already done so before raising its event.
void MetaGameChapterSelectionWindow::OpenEstateChapter(
    Ref<VastmarkEstateChapterSelectionElement> tile) {
  if (tile) OpenChapter(tile);
}

void MetaGameChapterSelectionWindow::OpenChapter(Ref<ChapterSelectionElement> tile) {
  if (!tile->IsUnlocked()) {
    ShowLockedDialogue(tile);
    return;
  }
  const auto decoration = Service::Get<MetaDecoService>();
  // An estate tile whose intro tutorials haven't been viewed only closes the window and loads
  // nothing. A missing decoration service counts as not viewed.
  const bool estateUnseen =
      tile.Is<VastmarkEstateChapterSelectionElement>() &&
      !(decoration && decoration->HasViewedVastmarkEstateIntroTutorials(true));
  // A chapter that CanLoadChapter turns down has no load to wait for, so closing the window is all
  // that is left to do.
  if (estateUnseen || !CanLoadChapter(tile->GetUID())) {
    CloseWindow();
    return;
  }
  tile->DoFeedback();
  LoadChapter(tile->GetUID(), false);
}

// A chapter other than the last visited one can be loaded. The last visited one can be loaded only
// if the player stands somewhere else than in its first location: with locations A and B, true at
// B and false at A. Without a controller, or when that chapter or its location is unknown, the
// answer is false.
bool MetaGameChapterSelectionWindow::CanLoadChapter(const std::string& chapterId) const {
  const auto controller = _metaGameControllerInstance;
  if (!controller) return false;
  if (chapterId != controller->lastVisitedChapterId()) return true;
  const auto chapter = controller->lastVisitedChapter();
  const auto location = controller->lastVisitedChapterLocation();
  return chapter && location && !chapter->locations.empty() &&
         chapter->locations.front() != location;
}

void MetaGameChapterSelectionWindow::ShowLockedDialogue(Ref<ChapterSelectionElement> tile) {
  const auto& item = tile->ChapterItemData();
  // Only a tile after the first, with chapter data behind it, can be opened by completing the one
  // before. The others show their own description.
  const bool laterRoom = tile->index() >= 1 && item && item->chapterDataRef.IsKeyValid();
  OpenLockedDialogue(laterRoom ? Localized("complete_to_unlock")
                               : Localized(item ? item->descriptionLocalizationKey : ""));
}

// The id is taken by value because the coroutine can outlive the caller's string: callers pass the
// temporary that GetUID returns.
Task<> MetaGameChapterSelectionWindow::LoadChapter(std::string chapterId,
                                                   bool saveExploredLocation) {
  SendInteraction("click", "chosen_room", "room_carousel");
  isLoading = true;
  if (_horizontalScrollList) _horizontalScrollList->SetInteractable(false);
  const auto controller = _metaGameControllerInstance;
  if (!controller) co_return;
  // The window is closed by the callback given to the load, which first gives the list its input
  // back.
  co_await controller->LoadChapterAsync(chapterId, "", saveExploredLocation, Bind(this, [this] {
                                          if (_horizontalScrollList)
                                            _horizontalScrollList->SetInteractable(true);
                                          CloseWindow();
                                        }));
}

void MetaGameChapterSelectionWindow::CloseWindow() {
  if (const auto windows = WindowManager::Instance()) windows->ClosePopup(kWindowId);
}

void MetaGameChapterSelectionWindow::OnBackPressed() {
  SendInteraction("click", "back", "room_carousel");
  CloseWindow();
}

// The sequence after a finished chapter: its tile collapses, the next one unlocks and loads.

void MetaGameChapterSelectionWindow::DoCompleteAndUnlockSequence(
    const std::string& completeChapterId) {
  // Both locks stay until UnlockSequenceComplete removes them. Any change to the sequence,
  // timeline or not, must still end there, or the player's input stays locked.
  InputManager::Instance()->AddLockContext(InputManagerLockContext::MapFlowAction);
  InputManager::Instance()->LockAndroidBackButton(AndroidBackButtonLockContext::Animation);
  if (_horizontalScrollList) _horizontalScrollList->SetInteractable(false);
  // Leaving is off during the sequence. UnlockSequenceComplete brings the button back only if no
  // chapter is loaded next.
  if (_exitButton) _exitButton->SetActive(false);

  int index = -1;
  for (size_t i = 0; i < _chapterData.size(); ++i)
    if (_chapterData[i]->name == completeChapterId) index = static_cast<int>(i);
  const int count = static_cast<int>(_chapterSelectionElementsUI.size());
  _completedTile = index >= 0 && index < count ? _chapterSelectionElementsUI[index] : nullptr;
  _lockedTile =
      index + 1 >= 0 && index + 1 < count ? _chapterSelectionElementsUI[index + 1] : nullptr;

  if (_director && _director->Timeline() && _director->Timeline()->tracks.size() >= 6) {
    if (_completedTile) _director->SetBinding("CollapseBarTrack", _completedTile->sceneObject);
    // When the next tile can't be unlocked, the lock tracks and the expanding bar are bound to
    // null, so they have no object to act on while the collapsing bar still plays.
    const bool unlockable = IsLockedTileUnlockable();
    const auto lock =
        unlockable && _lockedTile->lockAnimator() ? _lockedTile->lockAnimator() : nullptr;
    // The first of these tracks takes the lock's scene object, the second the animator itself.
    _director->SetBinding("LockActivationTrack",
                          lock ? Ref<SceneNode>(lock->sceneObject) : nullptr);
    _director->SetBinding("LockAnimationTrack", lock ? Ref<SceneNode>(lock) : nullptr);
    _director->SetBinding("ExpandBarTrack",
                          unlockable ? Ref<SceneNode>(_lockedTile->sceneObject) : nullptr);
  }
  if (_director) {
    // The director is enabled just for the sequence; UnlockSequenceComplete disables it again.
    _director->SetEnabled(true);
    _director->Play();
  }
  if (const auto audio = AudioManager::Instance())
    audio->PlayAudioSFXBackToBack(_chapterSelectionElementCompleted);
  // Without a timeline, the signals follow one another at once.
  if (!_director || !_director->Timeline()) PlaySequenceWithoutTimeline();
}

// Runs the steps that the timeline would otherwise signal. The waits matter:
// UnlockSequenceComplete clears `_lockedTile`, which the steps before it read, so it has to come
// last.
Task<> MetaGameChapterSelectionWindow::PlaySequenceWithoutTimeline() {
  co_await CompleteAnimationFinished();
  FocusScrollListOnUnlockedRoom();
  co_await UnlockAnimationStarted();
  UnlockSequenceComplete();
}

// The last tile of the list doesn't count, since no chapter is expected behind it. With 4 tiles,
// index 2 can be unlocked and index 3 can't. No next tile, or no list, also gives false.
bool MetaGameChapterSelectionWindow::IsLockedTileUnlockable() const {
  if (!_lockedTile || !_horizontalScrollList) return false;
  return _lockedTile->index() < _horizontalScrollList->count() - 1;
}

bool MetaGameChapterSelectionWindow::ShouldTimeMachineJump() { return !IsLockedTileUnlockable(); }

Task<> MetaGameChapterSelectionWindow::CompleteAnimationFinished() {
  // DoCompleteAndUnlockSequence binds tracks only on a timeline with at least six of them; this
  // clearing of the lock tracks has no such condition.
  if (!IsLockedTileUnlockable() && _director && _director->Timeline()) {
    _director->SetBinding("LockActivationTrack", nullptr);
    _director->SetBinding("LockAnimationTrack", nullptr);
  }
  if (_completedTile) co_await _completedTile->SetState(State::Complete);
}

// Doesn't ask whether the tile can be unlocked, so after the last real chapter the list still
// moves on to the placeholder.
void MetaGameChapterSelectionWindow::FocusScrollListOnUnlockedRoom() {
  if (_horizontalScrollList && _lockedTile)
    _horizontalScrollList->ScrollToItem(_lockedTile->sceneObject->GetComponent<RectTransform>(),
                                        false);
}

Task<> MetaGameChapterSelectionWindow::UnlockAnimationStarted() {
  if (!IsLockedTileUnlockable()) co_return;
  // A copy, because `_lockedTile` may be cleared by UnlockSequenceComplete while SetState is
  // awaited.
  const auto tile = _lockedTile;
  co_await tile->SetState(State::Unlocked);
  if (tile->progressBar()) tile->progressBar()->sceneObject->SetActive(false);
}

// Ends the sequence, and its order matters. The list's input is turned on before LoadChapter,
// which turns it off again for the load, and the tiles are forgotten only after
// IsLockedTileUnlockable and GetUID have used them.
void MetaGameChapterSelectionWindow::UnlockSequenceComplete() {
  InputManager::Instance()->RemoveLockContext(InputManagerLockContext::MapFlowAction);
  InputManager::Instance()->UnlockAndroidBackButton(AndroidBackButtonLockContext::Animation);
  if (_horizontalScrollList) _horizontalScrollList->SetInteractable(true);
  if (IsLockedTileUnlockable()) {
    // Passes true for `saveExploredLocation`, where a chapter picked by hand passes false.
    LoadChapter(_lockedTile->GetUID(), true);
  } else if (_exitButton) {
    _exitButton->SetActive(true);
  }
  _completedTile = nullptr;
  _lockedTile = nullptr;
  if (_director) _director->SetEnabled(false);
}

void MetaGameChapterSelectionWindow::WindowPreHide(Ref<Window> window, bool forward) {
  Base::WindowPreHide(window, forward);
  if (const auto groups = Service::Get<MetaGameObjectGroupManager>()) {
    groups->ExecuteActionOnGroups<IHideable>(_objectsToHide, {},
                                             [](Ref<IHideable> hideable) { hideable->Show(); });
  }
}

void MetaGameChapterSelectionWindow::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
  // Init adds these listeners at each showing. Left in place, they would be there twice the next
  // time and a single tap could be handled twice.
  if (_horizontalScrollList) {
    RemoveAll(this, _horizontalScrollList->OnItemEnterfocus, _horizontalScrollList->OnItemSelected,
              _horizontalScrollList->OnItemTapped);
  }
  if (_vastmarkEstateList) {
    _vastmarkEstateList->OnSelectionClicked.RemoveAll(this);
    // Also drops the estate row's own listener and releases its background and plaque.
    _vastmarkEstateList->Clean();
  }
}

}  // namespace quillmoor
