/*
 * Declares the window in which the player picks a chapter, and the estate's row that it holds as a
 * part of its own. Clicks and taps reach the window as the rect transform of the item, which is
 * turned into a typed tile before a chapter can be opened from it. Both classes also serve as
 * material providers, so a tile can ask its owner for a look without knowing which of the two it
 * is in. The completion sequence spans several calls from a timeline, so its progress is kept in
 * the window's fields.
 */
#pragma once

#include <map>
#include <vector>

#include "game/meta/cinematics/tracks/TimeMachineTrack.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

// Declared by name only, as this header just holds references to them; code that calls into one
// needs its full header.
class ChapterSelectionElement;
class LoadImageFromAssetCatalog;
class ScrollList;
class VastmarkEstateChapterSelectionElement;

/// How the chapter selection opens after a chapter was finished.
class MetaGameChapterSelectionWindowConfig : public Object {
 public:
  std::string focusChapterId;
  // Off by default, so a config that only names a chapter does not ask for the sequence.
  bool doCompleteAndUnlockSequence = false;
};

/// The materials that tiles use when locked and unlocked.
class IMaterialProvider {
 public:
  // Virtual, so that an implementer can be destroyed through a pointer to this interface.
  virtual ~IMaterialProvider() = default;
  virtual Shared<Material> LockedMaterial() = 0;
  virtual Shared<Material> UnlockedMaterial() = 0;
};

/// The estate's row of the chapter selection.
class MetaGameChapterSelectionWindowVastmarkEstateList : public Component,
                                                         public IMaterialProvider {
  ENGINE_TYPE(MetaGameChapterSelectionWindowVastmarkEstateList, Component)

 public:
  // Carries the typed element, whereas the private handler for the same click receives a bare
  // RectTransform.
  Event<Ref<VastmarkEstateChapterSelectionElement>> OnSelectionClicked;

  // Gives out the row's own material, separate from the window's field of the same name; null if
  // that field was not filled.
  Shared<Material> LockedMaterial() override { return _lockedMaterial; }
  Shared<Material> UnlockedMaterial() override { return _unlockedMaterial; }

  // The list is taken by value because this returns a Task: a coroutine keeps its own copy of such
  // a parameter, while a reference could dangle after the first suspension.
  Task<> Setup(std::vector<Shared<ChapterListItem>> items, int activeIndex);
  void ToggleHorizontalLayoutGroup(bool enabled);
  void Clean();

 private:
  void HandleOnSelectionClicked(Ref<RectTransform> item);
  void ShowLockedDialogue(const std::string& key);
  void SendBIEvent(const Shared<ChapterListItem>& item, const std::string& setUid);

  Ref<LoadImageFromAssetCatalog> _backgroundImage;
  AssetReferenceGameObjectQuillmoor _plaquePrefabAssetReference;
  Ref<RectTransform> _content;
  Ref<ScrollList> _horizontalScrollList;
  Ref<LayoutGroup> _horizontalLayoutGroup;
  Shared<Material> _lockedMaterial;
  Shared<Material> _unlockedMaterial;
  std::string _vastmarkEstateComingSoon = "vastmark_estate_coming_soon";
  std::string _vastmarkEstateUnlock = "complete_level_45";
  std::vector<Ref<VastmarkEstateChapterSelectionElement>> _chapterSelectionElements;
  Ref<VastmarkEstateChapterSelectionElement> _elementTemplate;
  Shared<ZuraService> _analyticsService;
};

/// The room carousel: a tile per released story chapter in story order, a coming-soon tile, and
/// the estate's row. It also plays the sequence in which a finished room's tile collapses and the
/// next one unlocks and loads.
class MetaGameChapterSelectionWindow : public NivoraWindowLogic,
                                       public ITimeMachineEvaluator,
                                       public IMaterialProvider {
  ENGINE_TYPE(MetaGameChapterSelectionWindow, NivoraWindowLogic)

 public:
  /// The estate's row of sets, which a tutorial may hold still.
  Ref<MetaGameChapterSelectionWindowVastmarkEstateList> vastmarkEstateList() const {
    // Hands out the stored reference as it is, so it is empty when no row has been assigned.
    return _vastmarkEstateList;
  }
  static constexpr float WINDOW_SHOW_FADE_TIME = 1.0f;

  /// Whether the completion sequence's time-machine clip jumps: when nothing is to unlock.
  bool ShouldTimeMachineJump() override;
  Shared<Material> LockedMaterial() override { return _lockedMaterial; }
  Shared<Material> UnlockedMaterial() override { return _unlockedMaterial; }

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowPreHide(Ref<Window> window, bool forward) override;
  void WindowHidden(Ref<Window> window) override;

  void OnEnterButtonPressed();
  void OnBackPressed();
  void OnNewItemSelected(Ref<RectTransform> item);
  void OnSelectionClicked(Ref<RectTransform> item);
  void HandleOnItemTapped(Ref<RectTransform> item);
  // Signals of the completion sequence's timeline.
  Task<> CompleteAnimationFinished();
  // Returns nothing to wait for, unlike the signals on either side of it, whose tasks a caller can
  // await.
  void FocusScrollListOnUnlockedRoom();
  Task<> UnlockAnimationStarted();
  void UnlockSequenceComplete();

  // Public and writable from outside, so other code may change it between two steps of this
  // window.
  bool isLoading = false;

 private:
  Task<> Init();
  // The carousel's callbacks deliver only a RectTransform, so this is the step from a scrolled or
  // tapped item to its tile.
  Ref<ChapterSelectionElement> TileOf(Ref<RectTransform> item) const;
  void OpenChapter(Ref<ChapterSelectionElement> tile);
  void OpenEstateChapter(Ref<VastmarkEstateChapterSelectionElement> tile);
  bool CanLoadChapter(const std::string& chapterId) const;
  void ShowLockedDialogue(Ref<ChapterSelectionElement> tile);
  // The id is copied into the parameter, since a load can outlast the string that the caller
  // passed in.
  Task<> LoadChapter(std::string chapterId, bool saveExploredLocation);
  void CloseWindow();
  // Takes a reference and returns at once, without a Task, so anything needed later in the
  // sequence has to be copied during the call.
  void DoCompleteAndUnlockSequence(const std::string& completeChapterId);
  bool IsLockedTileUnlockable() const;
  Task<> PlaySequenceWithoutTimeline();

  Ref<RectTransform> _screenHolder;
  Ref<ChapterSelectionElement> _elementPrefab;
  Ref<RectTransform> _rootTransformForContent;
  Ref<ScrollList> _horizontalScrollList;
  Ref<CanvasGroup> _canvasGroupOfHorizontalScrollList;
  Ref<Text> _roomDescriptionText;
  Ref<SceneObject> _enterButton;
  Ref<SceneObject> _exitButton;
  Shared<Material> _lockedMaterial;
  Shared<Material> _unlockedMaterial;
  Ref<PlayableDirector> _director;
  Shared<ChapterListItem> _comingSoonPlaceholder;
  Ref<MetaGameChapterSelectionWindowVastmarkEstateList> _vastmarkEstateList;
  MetaGameObjectGroupsMask _objectsToHide;
  std::vector<Ref<RectTransform>> _storyModeComponents;
  // One offset for all the story components together, zero until it is set.
  Vec2 _storyModeComponentsOffset{};
  std::vector<Ref<SceneObject>> _vastmarkEstateComponents;
  std::vector<std::string> _chapterSelectionElementCompleted;
  Ref<SelfContainedAnimation> _revealWindowAnimation;

  Ref<MetaGameController> _metaGameControllerInstance;
  std::vector<Shared<ChapterListItem>> _chapterData;
  std::vector<Ref<ChapterSelectionElement>> _chapterSelectionElementsUI;
  // The timeline's signal methods take no arguments, so the tiles of a running sequence have to be
  // found through fields such as this one and _lockedTile.
  Ref<ChapterSelectionElement> _completedTile;
  Ref<ChapterSelectionElement> _lockedTile;
  // Holds one entry per name. Look names up with find, as operator[] would add an empty reference
  // for a name that is not there.
  std::map<std::string, Ref<Object>> _nameToTrackDict;
  // Null until a config is stored here, so it has to be checked before it is read.
  Shared<MetaGameChapterSelectionWindowConfig> _config;
  bool _currentChapterFinished = false;
  bool _storyModeOnly = false;  ///< The story's row has moved into the estate row's place.
};

}  // namespace quillmoor
