/*
 * Runs the store front popup, in which each set of a location has a page and a thumbnail.
 * PopulateForLocation loads the two templates, builds one model per set and hands the same models
 * to both lists, so an index means the same set in either. _activeIndex is the shared position:
 * arrows and thumbnail taps both change it through MoveBy, which also moves the selection, the
 * bookmark and the arrows. As the question UI behind every page, the popup passes confirmations
 * and cancellations to the manager of the question concerned. Opening hides other groups of
 * objects, and WindowHidden brings them back.
 */
#include "game/meta/decoration/ui/DecoSetStoreFrontPopup.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/config/performance/PerformanceController.h"
#include "game/meta/decoration/estate/VastmarkEstateChapterManager.h"
#include "game/meta/decoration/handlers/MetaDecoChoiceUIHandler.h"
#include "game/meta/decoration/manager/DecoChoiceManager.h"
#include "game/meta/decoration/redeco/RedecoManager.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/ui/DecoSetStoreFrontAdapter.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/states/StateMachine.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/animations/SelfContainedAnimation.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/scroll/ScrollList.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoSetStoreFrontListViewController) {}
ENGINE_DESCRIBE(DecoSetStoreFrontPopup) {
  ENGINE_FIELDS(_canvasGroup, _onLoadReadyParticleSystem, _onLoadCompletedSelfContainedAnimation,
                _decoSetStoreFrontAdapterReference, _objectGroupsToHide,
                _decoSetStoreFrontListViewController, _decoSetsListAnchor,
                _storeOffsetForThumbnails, _thumbnailsAnchor, _decoSetThumbnailAdapterReference,
                _decoSetStoreThumbnailListViewController, _thumbnailScrollList,
                _scrollListHorizontal, _navigationLeftArrow, _navigationRightArrow,
                _showArrowsAnimation, _hideArrowsAnimation, _celebrationAnchor);
  ENGINE_METHODS(MoveNavigation, CloseUI);
}

// Offers the popup's models to a list under whichever interface the list expects. It keeps no
// copy, so a repopulated popup is seen at once, and an index out of range gives null.
template <class Model>
class DecoSetStoreFrontPopup::SetSource : public Object,
                                          public IRecyclingListDataSource<Shared<Model>> {
 public:
  explicit SetSource(Ref<DecoSetStoreFrontPopup> popup) : _popup(popup) {}
  int GetLength() const override { return _popup ? _popup->GetLength() : 0; }
  Shared<Model> GetItemOnIndex(int index) const override {
    if (!_popup || index < 0 || index >= GetLength()) return nullptr;
    return _popup->_decoSetsForLocation[index];
  }

 private:
  Ref<DecoSetStoreFrontPopup> _popup;
};

DecoSetStoreFrontModel::DecoSetStoreFrontModel(Shared<DecoSet> decoSet,
                                               Ref<IDecoQuestionUI> decoQuestionUI,
                                               Shared<StateMachine> decoStateMachine,
                                               Shared<MetaDecoService> metaDecoService,
                                               Ref<RedecoManager> redecoManager,
                                               Shared<LocalizationService> localizationService,
                                               bool isTutorialSet)
    : decoQuestionUI(decoQuestionUI),
      decoStateMachine(std::move(decoStateMachine)),
      redecoManager(redecoManager),
      localizationService(std::move(localizationService)),
      _decoSet(std::move(decoSet)),
      _metaDecoService(std::move(metaDecoService)),
      _isTutorialSet(isTutorialSet) {}

void DecoSetStoreFrontPopup::Init(Ref<Window> window) {
  Base::Init(window);
  _objectGroupManager = Service::Get<MetaGameObjectGroupManager>();
  // The machine may already exist, since PopulateForLocation also creates it when it is missing.
  // Whichever runs first makes the one that is kept.
  if (!_decoUiStateMachine) _decoUiStateMachine = MakeShared<StateMachine>();
}

// Opens the store front on a location's sets. The order matters: templates first, then models,
// then the selected index, and only then the lists that read all of these. A null configuration
// stops before any loading, and a location without sets stops before the lists are set up.
Task<> DecoSetStoreFrontPopup::PopulateForLocation(
    std::shared_ptr<DecoSetStoreFrontConfiguration> configuration) {
  _decoSetStoreFrontConfiguration = configuration;
  if (!configuration) co_return;
  if (!_decoUiStateMachine) _decoUiStateMachine = MakeShared<StateMachine>();
  std::vector<Task<>> templates;
  if (!_decoSetStoreFrontAdapter)
    templates.push_back([](Ref<DecoSetStoreFrontPopup> self) -> Task<> {
      const auto loaded =
          co_await Assets::Load<SceneObject>(self->_decoSetStoreFrontAdapterReference.RuntimeKey())
              .AsTask();
      if (self && loaded)
        self->_decoSetStoreFrontAdapter = loaded->GetComponent<DecoSetStoreFrontAdapter>();
    }(this));
  if (!_decoSetStoreThumbnailAdapter)
    templates.push_back([](Ref<DecoSetStoreFrontPopup> self) -> Task<> {
      const auto loaded =
          co_await Assets::Load<SceneObject>(self->_decoSetThumbnailAdapterReference.RuntimeKey())
              .AsTask();
      if (self && loaded)
        self->_decoSetStoreThumbnailAdapter = loaded->GetComponent<DecoSetStoreThumbnailAdapter>();
    }(this));
  // Both templates load side by side, and the wait covers whichever were missing. The lists
  // further down need them as arguments.
  co_await WhenAll(std::move(templates));
  const auto service = configuration->metaDecoService;
  // Starts from the idle handler, so a selection left over from an earlier opening is no longer
  // the current state.
  _decoUiStateMachine->SetState(
      MakeShared<IdleStoreFrontUIHandler>(service, nullptr, nullptr, this));
  const auto sets =
      service && configuration->chapterData
          ? service->GetDecoSetsForLocation(configuration->chapterData->uid(), true, true)
          : std::vector<Shared<DecoSet>>{};
  _decoSetsForLocation.clear();
  // The popup passes itself as the question UI of each model, which is how calls from the pages
  // reach it. The first set of the list is marked as the tutorial set.
  for (const auto& set : sets)
    _decoSetsForLocation.push_back(MakeShared<DecoSetStoreFrontModel>(
        set, this, _decoUiStateMachine, service, configuration->redecoManager,
        Service::Get<LocalizationService>(), set == sets.front()));
  if (_decoSetsForLocation.empty()) co_return;
  if (_onLoadReadyParticleSystem) _onLoadReadyParticleSystem->Play();
  _activeIndex = GetOpeningDecoSetIndex();
  // The selection is marked before the lists are set up, so the thumbnails can show it from their
  // first fill.
  _decoSetsForLocation[_activeIndex]->SetIsSelectedSet(true);
  // With a single set there is nothing to choose from, so the thumbnail row is scaled to nothing
  // and the pages go back to the origin. With two or more, the pages move by the offset that makes
  // room for the row.
  const bool several = _decoSetsForLocation.size() > 1;
  if (_thumbnailsAnchor) _thumbnailsAnchor->SetLocalScale(Vec3(several ? 1.f : 0.f));
  if (_decoSetsListAnchor)
    _decoSetsListAnchor->SetAnchoredPosition(several ? _storeOffsetForThumbnails : Vec2{});
  if (!_pageSource) _pageSource = MakeShared<SetSource<DecoSetStoreFrontModel>>(this);
  if (!_thumbnailSource)
    _thumbnailSource = MakeShared<SetSource<IDecoSetStoreThumbnailModel>>(this);
  if (_decoSetStoreThumbnailListViewController)
    co_await _decoSetStoreThumbnailListViewController->Setup(_thumbnailSource,
                                                             _decoSetStoreThumbnailAdapter);
  if (_decoSetStoreFrontListViewController)
    co_await _decoSetStoreFrontListViewController->Setup(_pageSource, _decoSetStoreFrontAdapter);
  if (_thumbnailScrollList) {
    _thumbnailScrollList->Setup(true, true);
    // Removing first keeps the handler subscribed once when the popup is populated again.
    _thumbnailScrollList->OnItemTapped.Remove(this,
                                              &DecoSetStoreFrontPopup::HandleThumbnailSelected);
    _thumbnailScrollList->OnItemTapped.Add(this, &DecoSetStoreFrontPopup::HandleThumbnailSelected);
    _thumbnailScrollList->ScrollToIndex(_activeIndex, true);
  }
  if (_scrollListHorizontal) {
    _scrollListHorizontal->Setup(true, true);
    // Both lists jump to the opening set, while later moves scroll the pages there without the
    // snap.
    _scrollListHorizontal->ScrollToIndex(_activeIndex, true);
  }
  co_await LoadNavigationArrows();
  if (_onLoadCompletedSelfContainedAnimation) _onLoadCompletedSelfContainedAnimation->Play();
  OnDecoSetStoreFrontLoaded();
  SendOpenBICall(_decoSetsForLocation[_activeIndex]->decoSet());
  // Comes last because it looks up the pages, which exist only after the list has been set up.
  UpdateAdapterCanvases();
}

// Picks the bookmarked set if it is still among the models, otherwise the last one. With a length
// of 3, a bookmark on the second set gives 1, and no bookmark gives 2. An empty list gives 0,
// because max keeps -1 out.
int DecoSetStoreFrontPopup::GetOpeningDecoSetIndex() const {
  const int last = std::max(0, GetLength() - 1);
  const auto chapter =
      _decoSetStoreFrontConfiguration
          ? _decoSetStoreFrontConfiguration->chapterManager.As<VastmarkEstateChapterManager>()
          : nullptr;
  const auto bookmark = chapter ? chapter->GetDecoSetBookMark() : nullptr;
  if (!bookmark) return last;
  for (int index = 0; index < GetLength(); ++index)
    if (_decoSetsForLocation[index]->decoSet() == bookmark) return index;
  return last;
}

// Dresses the arrows in the active set's skin and shows those that lead somewhere. Without a valid
// set both are hidden and no animation plays.
Task<> DecoSetStoreFrontPopup::LoadNavigationArrows() {
  const Shared<DecoSet> set = _activeIndex >= 0 && _activeIndex < GetLength()
                                  ? _decoSetsForLocation[_activeIndex]->decoSet()
                                  : nullptr;
  if (!set) {
    if (_navigationLeftArrow) _navigationLeftArrow->sceneObject->SetActive(false);
    if (_navigationRightArrow) _navigationRightArrow->sceneObject->SetActive(false);
    co_return;
  }
  // The arrow sprite belongs to the set's skin, so the set has to be loaded before it is looked
  // up.
  if (!set->hasLoaded())
    co_await set->LoadDecoSet(_decoSetStoreFrontConfiguration->metaDecoService);
  const Shared<Sprite> arrow =
      DecoSetSkinSupport::GetSprite(set, VastmarkEstateSkinElement::StoreArrow);
  // A skin without an arrow leaves the image's present sprite in place. The button can be pressed
  // only when the arrow is both wanted and enabled.
  const auto setUp = [&](const Ref<Image>& image, bool active) {
    if (!image) return;
    if (arrow) image->sprite = arrow;
    image->sceneObject->SetActive(active);
    if (const auto button = image->sceneObject->GetComponent<Button>())
      button->interactable = active && image->IsEnabled();
  };
  // With a length of 3, index 0 shows only the right arrow, 1 shows both and 2 only the left.
  setUp(_navigationLeftArrow, _activeIndex > 0);
  setUp(_navigationRightArrow, _activeIndex < GetLength() - 1);
  if (_showArrowsAnimation)
    co_await SelfContainedAnimationAsyncOperation(_showArrowsAnimation).AsTask();
}

// Starts the move without waiting for it. The arrows also bring the thumbnail row along.
void DecoSetStoreFrontPopup::MoveNavigation(int delta) { MoveBy(delta, true); }

// Moves to another set and waits until the pages have come to rest. Input and the back button stay
// locked meanwhile, so a second move cannot be started by touch halfway through.
Task<> DecoSetStoreFrontPopup::MoveBy(int delta, bool scrollThumbnails) {
  // The upper bound is one past the last index, so a step beyond the end is refused, not
  // shortened. With a length of 4 and index 2, a delta of 5 gives 4 and is dropped, while -5 gives
  // 0 and moves to the first set. Refused moves return before the locks are taken.
  const int target = std::clamp(_activeIndex + delta, 0, GetLength());
  if (target == _activeIndex || target >= GetLength()) co_return;
  const auto input = InputManager::Instance();
  if (input) {
    input->AddLockContext(InputManagerLockContext::ScreenElementAnimating);
    input->LockAndroidBackButton(AndroidBackButtonLockContext::Animation);
  }
  if (_hideArrowsAnimation)
    co_await SelfContainedAnimationAsyncOperation(_hideArrowsAnimation).AsTask();
  // Has to be read before _activeIndex changes, because GetCurrentAdapter looks the page up by
  // that index.
  const Ref<DecoSetStoreFrontAdapter> previous = GetCurrentAdapter();
  _decoSetsForLocation[_activeIndex]->SetIsSelectedSet(false);
  _activeIndex = target;
  if (_scrollListHorizontal) _scrollListHorizontal->ScrollToIndex(target, false);
  _decoSetsForLocation[_activeIndex]->SetIsSelectedSet(true);
  if (const auto card = Service::Get<MemoryCard>(); card && card->tutorials)
    card->tutorials->MarkTriggerExecuted("DecoSetStoreFrontPopup",
                                         save::Tutorials::TriggerType::WindowShown);
  if (scrollThumbnails && _thumbnailScrollList) _thumbnailScrollList->ScrollToIndex(target, false);
  // The bookmark follows each move, and GetOpeningDecoSetIndex reads it the next time the store
  // opens.
  if (const auto chapter =
          _decoSetStoreFrontConfiguration->chapterManager.As<VastmarkEstateChapterManager>())
    chapter->BookMarkDecoSet(_decoSetsForLocation[_activeIndex]->decoSet());
  // The target page may have had its canvas switched off, so it is switched on before it slides
  // into view.
  if (const auto page = GetCurrentAdapter()) page->ShowCanvas();
  if (_decoSetStoreThumbnailListViewController)
    co_await _decoSetStoreThumbnailListViewController->RefreshView(true);
  while (_scrollListHorizontal && _scrollListHorizontal->isAnimating()) co_await NextFrame();
  // The page left behind is hidden only after the scrolling has ended, otherwise it would vanish
  // while still in sight.
  if (PerformanceController::storefrontCanvasesOptimized && previous) previous->HideCanvas();
  co_await LoadNavigationArrows();
  if (input) {
    input->RemoveLockContext(InputManagerLockContext::ScreenElementAnimating);
    input->UnlockAndroidBackButton(AndroidBackButtonLockContext::Animation);
  }
}

// Relies on the thumbnails standing under their parent in the order of the models. With index 1
// active, a tap on sibling 3 asks for a delta of 2. The thumbnail row is not scrolled, since the
// tapped item is already in view.
void DecoSetStoreFrontPopup::HandleThumbnailSelected(Ref<RectTransform> thumbnail) {
  if (!thumbnail) return;
  const int index = thumbnail->SiblingIndex();
  if (index != _activeIndex) MoveBy(index - _activeIndex, false);
}

// The performance setting can change while the popup is open, so it is compared every frame, but
// the pages are walked only when it has flipped.
void DecoSetStoreFrontPopup::Update() {
  if (PerformanceController::storefrontCanvasesOptimized == _storefrontCanvasWasOptimized) return;
  _storefrontCanvasWasOptimized = PerformanceController::storefrontCanvasesOptimized;
  UpdateAdapterCanvases();
}

// Without the optimisation each existing page is drawn. With it, all but the active one are
// switched off: of three pages with 1 active, 0 and 2 go dark. The active page is left as it is,
// since MoveBy is what switches it on.
void DecoSetStoreFrontPopup::UpdateAdapterCanvases() {
  if (!_decoSetStoreFrontListViewController) return;
  for (int index = 0; index < GetLength(); ++index) {
    const auto page = _decoSetStoreFrontListViewController->GetAdapterForIndex(index)
                          .As<DecoSetStoreFrontAdapter>();
    if (!page) continue;
    if (!PerformanceController::storefrontCanvasesOptimized)
      page->ShowCanvas();
    else if (index != _activeIndex)
      page->HideCanvas();
  }
}

// Null when the list has no page at the active index, so callers test the result.
Ref<DecoSetStoreFrontAdapter> DecoSetStoreFrontPopup::GetCurrentAdapter() const {
  if (!_decoSetStoreFrontListViewController) return nullptr;
  return _decoSetStoreFrontListViewController->GetAdapterForIndex(_activeIndex)
      .As<DecoSetStoreFrontAdapter>();
}

void DecoSetStoreFrontPopup::RefreshThumbnails() {
  if (_decoSetStoreThumbnailListViewController)
    _decoSetStoreThumbnailListViewController->RefreshView(true);
}

void DecoSetStoreFrontPopup::SendOpenBICall(const Shared<DecoSet>& decoSet) {
  if (!decoSet) return;
  ZuraService::SendGameInteraction("view", "vastmark_estate", "ve_store", "ve_" + decoSet->uid());
}

// Null when question, configuration or redeco manager is missing. The cancel and confirm events
// below then do nothing.
Ref<DecoChoiceManager> DecoSetStoreFrontPopup::GetDecoChoiceManagerFor(
    const Shared<DecoQuestion>& question) const {
  if (!question || !_decoSetStoreFrontConfiguration ||
      !_decoSetStoreFrontConfiguration->redecoManager)
    return nullptr;
  return _decoSetStoreFrontConfiguration->redecoManager->GetDecoChoiceManager(question);
}

// The current state is returned only if it is a choice handler, otherwise the result is null.
Shared<MetaDecoChoiceUIHandler> DecoSetStoreFrontPopup::GetCurrentDecoChoiceUIHandler() {
  return _decoUiStateMachine ? _decoUiStateMachine->GetState().As<MetaDecoChoiceUIHandler>()
                             : nullptr;
}

void DecoSetStoreFrontPopup::ReturnCancelEvent(Shared<DecoQuestion> decoQuestion,
                                               Shared<DecoChoice>) {
  if (const auto manager = GetDecoChoiceManagerFor(decoQuestion)) manager->CancelRedeco();
}

void DecoSetStoreFrontPopup::ReturnConfirmationEvent(Shared<DecoQuestion> decoQuestion,
                                                     Shared<DecoChoice> decoChoice) {
  if (const auto manager = GetDecoChoiceManagerFor(decoQuestion)) manager->Accept(decoChoice, true);
}

// The parameter is unused: whichever choice it was, the thumbnails are refreshed and the popup is
// brought back into view if it was hidden.
void DecoSetStoreFrontPopup::HandleDecoSetProgression(Shared<DecoChoice>) {
  RefreshThumbnails();
  Show();
}

// Hidden means an alpha of exactly 0, which is the value Hide sets. Without a canvas group the
// popup counts as visible.
bool DecoSetStoreFrontPopup::isHidden() const { return _canvasGroup && _canvasGroup->alpha == 0; }

// Showing the popup hides the listed groups. They stay hidden through a later Hide of the popup
// and return only in WindowHidden.
void DecoSetStoreFrontPopup::Show() {
  OnDecoSetStoreFrontShown();
  if (_canvasGroup) {
    _canvasGroup->blocksRaycasts = true;
    _canvasGroup->alpha = 1;
  }
  if (_objectGroupManager)
    _objectGroupManager->ExecuteActionOnGroups<IHideable>(
        _objectGroupsToHide, {}, [](const Ref<IHideable>& item) { item->Hide(); });
}

// Makes the popup invisible and lets touches through to what lies behind it, but leaves the window
// open, so Show can bring it back.
void DecoSetStoreFrontPopup::Hide() {
  OnDecoSetStoreFrontClosed();
  if (_canvasGroup) {
    _canvasGroup->alpha = 0;
    _canvasGroup->blocksRaycasts = false;
  }
}

// Only asks the window manager to close the popup when it is ready. The clearing up is left to
// WindowHidden.
void DecoSetStoreFrontPopup::CloseUI() {
  OnDecoSetStoreFrontClosed();
  if (const auto windows = WindowManager::Instance(); windows && window)
    windows->ClosePopup(window->windowId, NavigationActionPriority::ExecuteWhenReady);
}

// Undoes what opening set up: the groups hidden by Show appear again and the tap handler is
// removed.
void DecoSetStoreFrontPopup::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
  if (_objectGroupManager)
    _objectGroupManager->ExecuteActionOnGroups<IHideable>(
        _objectGroupsToHide, {}, [](const Ref<IHideable>& item) { item->Show(); });
  if (_decoSetStoreFrontAdapter) {
    // The pointer is cleared before its asset is released, so nothing here still refers to the
    // template. Being null, it also makes the next PopulateForLocation load the template again.
    _decoSetStoreFrontAdapter = nullptr;
    _decoSetStoreFrontAdapterReference.ReleaseAsset();
  }
  if (_thumbnailScrollList)
    _thumbnailScrollList->OnItemTapped.Remove(this,
                                              &DecoSetStoreFrontPopup::HandleThumbnailSelected);
}

}  // namespace quillmoor
