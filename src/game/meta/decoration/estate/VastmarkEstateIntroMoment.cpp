/*
 * Presents a new decoration set in steps that a caller awaits: the letter popup first, then the
 * store front scrolled through its list, then the wait for the store to close. The store step
 * keeps the opened popup, and the closing step depends on it. The letter runs on window callbacks:
 * it hides groups of scene objects before it shows, plays its animations through triggers and
 * brings the objects back once hidden. Both parts lock touches while something moves, and each
 * lock has to be matched by a release.
 */
#include "game/meta/decoration/estate/VastmarkEstateIntroMoment.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/meta/decoration/redeco/RedecoManager.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/service/MetaDecoServiceConfig.h"
#include "game/meta/decoration/ui/DecoSetStoreFrontAdapter.h"
#include "game/meta/decoration/ui/DecoSetStoreFrontPopup.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/chapters/ChapterManager.h"
#include "game/meta/world/story/MetaSystemController.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/assets/SpriteLoaders.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/ScreenOperations.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/scroll/ScrollList.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoSetIntroMomentPopup::PopupConfiguration) {}
ENGINE_DESCRIBE(DecoSetIntroMomentPopup) {
  ENGINE_FIELDS(_messageText, _objectGroupsToHide, _innerPopupAnimator, _openLetterTrigger,
                _disposeLetterTrigger, _imageLoaders);
  ENGINE_METHODS(DisposeLetter, HandleLetterOpened, HandleLetterDisposed);
}

namespace {

// Gives none when the service, its controller or the chapter manager is absent. A result therefore
// also proves that the service exists, which StartIntroMoment relies on when it uses the service
// unchecked.
Ref<ChapterManager> ChapterManagerOf(const Shared<MetaGameService>& metaGameService) {
  const auto systems =
      metaGameService ? metaGameService->GetController<MetaSystemController>() : nullptr;
  return systems ? systems->GetManager(MetaSystemControllerSource::Chapter).As<ChapterManager>()
                 : nullptr;
}

// Does nothing without an input manager. The store front and the letter use the same lock context.
void LockTouches(bool lock) {
  const auto input = InputManager::Instance();
  if (!input) return;
  if (lock)
    input->AddLockContext(InputManagerLockContext::ScreenElementAnimating);
  else
    input->RemoveLockContext(InputManagerLockContext::ScreenElementAnimating);
}

}  // namespace

VastmarkEstateIntroMoment::VastmarkEstateIntroMoment(Shared<MetaGameService> metaGameService,
                                                     Shared<MetaDecoService> metaDecoService)
    : _metaGameService(std::move(metaGameService)), _metaDecoService(std::move(metaDecoService)) {}

Task<> VastmarkEstateIntroMoment::StartIntroMoment() {
  const Ref<ChapterManager> chapter = ChapterManagerOf(_metaGameService);
  if (!chapter) co_return;
  // The spots are loaded before the letter opens, so the letter never waits on them while it is
  // visible.
  if (const auto redeco = _metaGameService->GetController<RedecoManager>())
    co_await redeco->LoadActiveDecoChoiceManagersAsync(chapter->chapterData);
  // The set may be none; the letter then still opens and keeps the text it already has.
  const auto set = _metaDecoService ? _metaDecoService->GetActiveDecoSet(true) : nullptr;
  const OpenScreenAsyncOperation open("DecoSetIntroMoment",
                                      OpenScreenAsyncOperation::AwaitConfiguration::OnShown,
                                      MakeShared<DecoSetIntroMomentPopup::PopupConfiguration>(set));
  // Two waits in a row: the first ends when the letter is shown and yields its window, the second
  // when that window has been hidden.
  const Ref<Window> window = co_await open.AsTask();
  co_await CloseScreenAsyncOperation(window, CloseScreenAsyncOperation::AwaitConfiguration::OnHide);
}

Task<> VastmarkEstateIntroMoment::OpenTheDecoStoreFront() {
  // Locked before the first wait, so the player cannot touch the store while it opens. Every early
  // return below has to release the lock itself.
  LockTouches(true);
  const Ref<ChapterManager> chapter = ChapterManagerOf(_metaGameService);
  if (!chapter || !_metaDecoService) {
    LockTouches(false);
    co_return;
  }
  _storeFrontPopup =
      co_await _metaDecoService->OpenDecoSetStoreFront(chapter, chapter->chapterData);
  const Ref<DecoSetStoreFrontAdapter> page =
      _storeFrontPopup ? _storeFrontPopup->GetCurrentAdapter() : nullptr;
  if (!page) {
    LockTouches(false);
    co_return;
  }
  page->ChangeScrollBehavior(false);
  // Starts from the far end, so that the list has something to scroll back through. With 5 entries
  // the index is 4; an empty page gives 0 rather than -1.
  page->ScrollToIndex(std::max(0, page->count() - 1), true);
  const auto config = _metaDecoService->decoServiceConfig();
  // Rounds the delay to whole milliseconds: 1.5 seconds stays 1.5, while 0.0004 seconds becomes 0
  // and skips the wait. A missing configuration also means no wait.
  const double hold = RoundHalfToEven((config ? config->holdBeforeScrollDelayInSeconds : 0) * 1000);
  if (hold > 0) co_await Seconds(hold / 1000);
  if (const Ref<ScrollList> list = page->itemsScrollListHorizontal(); list && list->count() > 0) {
    const auto ended = std::make_shared<TaskSource<>>();
    // The listener goes in before the scroll starts, so an early end is still caught. The wait
    // happens only if the list is really animating; otherwise the event might not come and touches
    // would stay locked.
    list->OnCompletedScrolling.Add(list, [ended] { ended->SetResult(); });
    list->ScrollToIndex(0, false);
    if (list->isAnimating()) co_await ended->AsTask();
  }
  if (page->decoChoiceBubbleUI() && page->decoChoiceBubbleUI()->scrollRect() &&
      page->decoChoiceBubbleUI()->scrollRect()->content) {
    const auto content = page->decoChoiceBubbleUI()->scrollRect()->content;
    // Only the horizontal offset returns to the start; the vertical one is kept.
    content->SetAnchoredPosition({0, content->AnchoredPosition().y});
  }
  page->ChangeScrollBehavior(true);
  LockTouches(false);
}

Task<> VastmarkEstateIntroMoment::AwaitOnDecoStoreClosing() {
  // Returns at once when the store never opened or its window is already gone.
  if (!_storeFrontPopup || !_storeFrontPopup->window) co_return;
  co_await CloseScreenAsyncOperation(_storeFrontPopup->window,
                                     CloseScreenAsyncOperation::AwaitConfiguration::OnHide);
}

// The letter.

void DecoSetIntroMomentPopup::Init(Ref<Window> window) {
  _objectGroupManager = Service::Get<MetaGameObjectGroupManager>();
  Base::Init(window);
  for (const auto& loader : _imageLoaders)
    if (loader) loader->LoadAsset();
}

void DecoSetIntroMomentPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // Acts only for the letter's own window. WindowHidden makes the same check and uses the same
  // group mask, so what is hidden here is what gets shown again.
  if (window != this->window || !_objectGroupManager) return;
  _objectGroupManager->ExecuteActionOnGroups<IHideable>(
      _objectGroupsToHide, {}, [](const Ref<IHideable>& item) { item->Hide(); });
}

void DecoSetIntroMomentPopup::WindowShown(Ref<Window> window) {
  Base::WindowShown(window);
  if (window != this->window) return;
  const auto configuration = window->windowViewConfiguration.As<PopupConfiguration>();
  if (configuration && configuration->decoSet && _messageText) {
    const std::string text = Localized(configuration->decoSet->contextCopyKey);
    // A text that is empty or equal to its key counts as untranslated, and the label is left as it
    // was.
    if (!text.empty() && text != configuration->decoSet->contextCopyKey)
      _messageText->SetText(text);
  }
  ZuraService::SendGameInteraction("view", ZURA_ID_CONTEXT_COPY, "", ZURA_DESC);
  if (_innerPopupAnimator) _innerPopupAnimator->SetTrigger(_openLetterTrigger);
  LockTouches(true);
  // Without an opening animation nothing would end the lock.
  if (!_innerPopupAnimator) HandleLetterOpened();
}

void DecoSetIntroMomentPopup::HandleLetterOpened() { LockTouches(false); }

// The animation's closing event normally leads to HandleLetterDisposed; without an animator it is
// called directly, or the letter would never close.
void DecoSetIntroMomentPopup::DisposeLetter() {
  if (_innerPopupAnimator)
    _innerPopupAnimator->SetTrigger(_disposeLetterTrigger);
  else
    HandleLetterDisposed();
}

void DecoSetIntroMomentPopup::HandleLetterDisposed() { CloseUI(); }

// Hiding this window is what lets StartIntroMoment finish.
void DecoSetIntroMomentPopup::CloseUI() {
  if (const auto windows = WindowManager::Instance(); windows && window)
    windows->ClosePopup(window->windowId, NavigationActionPriority::ExecuteWhenReady);
}

void DecoSetIntroMomentPopup::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
  if (window != this->window || !_objectGroupManager) return;
  _objectGroupManager->ExecuteActionOnGroups<IHideable>(
      _objectGroupsToHide, {}, [](const Ref<IHideable>& item) { item->Show(); });
}

}  // namespace quillmoor
