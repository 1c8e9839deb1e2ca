#include "game/ui/screens/meta/MetaGameChapterSelectionWindow.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/ui/windows/animations/SelfContainedAnimation.h"
#include "game/ui/windows/scroll/ScrollList.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameChapterSelectionWindowVastmarkEstateList) {
  ENGINE_FIELDS(_plaquePrefabAssetReference, _content, _horizontalScrollList, _lockedMaterial,
                _unlockedMaterial, _vastmarkEstateComingSoon, _vastmarkEstateUnlock);
  ENGINE_METHODS(ToggleHorizontalLayoutGroup);
}

ENGINE_DESCRIBE(MetaGameChapterSelectionWindow) {
  ENGINE_FIELDS(_screenHolder, _rootTransformForContent, _horizontalScrollList,
                _canvasGroupOfHorizontalScrollList, _roomDescriptionText, _enterButton, _exitButton,
                _lockedMaterial, _unlockedMaterial, _director, _comingSoonPlaceholder,
                _vastmarkEstateList, _objectsToHide, _storyModeComponents,
                _storyModeComponentsOffset, _vastmarkEstateComponents,
                _chapterSelectionElementCompleted, _revealWindowAnimation);
  ENGINE_METHODS(OnEnterButtonPressed, OnBackPressed, OnNewItemSelected, OnSelectionClicked,
                 HandleOnItemTapped, CompleteAnimationFinished, FocusScrollListOnUnlockedRoom,
                 UnlockAnimationStarted, UnlockSequenceComplete);
}

Task<> MetaGameChapterSelectionWindowVastmarkEstateList::Setup(
    std::vector<Shared<ChapterListItem>> items, int activeIndex) {
  NotBuiltYet("world");
  co_return;
}
void MetaGameChapterSelectionWindowVastmarkEstateList::ToggleHorizontalLayoutGroup(bool enabled) {
  NotBuiltYet("world");
}
void MetaGameChapterSelectionWindowVastmarkEstateList::Clean() { NotBuiltYet("world"); }

bool MetaGameChapterSelectionWindow::ShouldTimeMachineJump() { return !IsLockedTileUnlockable(); }
void MetaGameChapterSelectionWindow::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  NotBuiltYet("world");
}
void MetaGameChapterSelectionWindow::WindowPreHide(Ref<Window> window, bool forward) {
  Base::WindowPreHide(window, forward);
}
void MetaGameChapterSelectionWindow::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
}
void MetaGameChapterSelectionWindow::OnEnterButtonPressed() { NotBuiltYet("world"); }
void MetaGameChapterSelectionWindow::OnBackPressed() { NotBuiltYet("world"); }
void MetaGameChapterSelectionWindow::OnNewItemSelected(Ref<RectTransform> item) {
  NotBuiltYet("world");
}
void MetaGameChapterSelectionWindow::OnSelectionClicked(Ref<RectTransform> item) {
  NotBuiltYet("world");
}
void MetaGameChapterSelectionWindow::HandleOnItemTapped(Ref<RectTransform> item) {
  NotBuiltYet("world");
}
Task<> MetaGameChapterSelectionWindow::CompleteAnimationFinished() {
  NotBuiltYet("world");
  co_return;
}
void MetaGameChapterSelectionWindow::FocusScrollListOnUnlockedRoom() { NotBuiltYet("world"); }
Task<> MetaGameChapterSelectionWindow::UnlockAnimationStarted() {
  NotBuiltYet("world");
  co_return;
}
void MetaGameChapterSelectionWindow::UnlockSequenceComplete() { NotBuiltYet("world"); }
bool MetaGameChapterSelectionWindow::IsLockedTileUnlockable() const { return false; }

}  // namespace quillmoor
