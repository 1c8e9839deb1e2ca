/*
 * Declares the pieces of a popup that pages through decoration sets and also acts as the UI that
 * decoration handlers call back into. An opening is described by a configuration passed to
 * PopulateForLocation; the resulting page models, the active index and the UI state machine are
 * held by the popup. A page model also implements the thumbnail interface, so one object can stand
 * behind both a page and its thumbnail. The overrides taken from IDecoQuestionUI let a handler
 * show, hide or close the popup and report a confirmed or cancelled choice without knowing the
 * concrete window.
 */
#pragma once

#include "game/Game.h"
#include "game/common/components/RecyclingListView.h"
#include "game/meta/decoration/handlers/IDecoQuestionUI.h"
#include "game/meta/decoration/ui/DecoSetSkinImage.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/startup/assets/AssetReferences.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

// Forward declarations are enough here because these types are named only as the argument of Ref;
// a source that calls into them has to include their headers.
class ChapterManager;
class DecoChoiceManager;
class DecoSetStoreFrontAdapter;
class RedecoManager;
class ScrollList;

/// One set's page of the store front.
class DecoSetStoreFrontModel : public Object, public IDecoSetStoreThumbnailModel {
 public:
  DecoSetStoreFrontModel(Shared<DecoSet> decoSet, Ref<IDecoQuestionUI> decoQuestionUI,
                         Shared<StateMachine> decoStateMachine,
                         Shared<MetaDecoService> metaDecoService, Ref<RedecoManager> redecoManager,
                         Shared<LocalizationService> localizationService, bool isTutorialSet);

  // These overrides are the thumbnail's view of the model. Because the selection and tutorial
  // flags live in the model, a change made through the interface is also what a page holding the
  // same object reads.
  Shared<DecoSet> decoSet() const override { return _decoSet; }
  Shared<MetaDecoService> metaDecoService() const override { return _metaDecoService; }
  bool isSelectedSet() const override { return _isSelectedSet; }
  void SetIsSelectedSet(bool value) override { _isSelectedSet = value; }
  bool isTutorialSet() const override { return _isTutorialSet; }
  void SetIsTutorialSet(bool value) override { _isTutorialSet = value; }

  // Const members are fixed at construction and rule out assigning one model to another, so a
  // different question UI or state machine needs a new model.
  const Ref<IDecoQuestionUI> decoQuestionUI;
  const Shared<StateMachine> decoStateMachine;
  const Ref<RedecoManager> redecoManager;
  const Shared<LocalizationService> localizationService;

 private:
  Shared<DecoSet> _decoSet;
  Shared<MetaDecoService> _metaDecoService;
  bool _isSelectedSet = false;
  bool _isTutorialSet = false;
};

/// The recycling view of the store front's pages.
class DecoSetStoreFrontListViewController
    : public RecyclingListViewController<Shared<DecoSetStoreFrontModel>> {
  // The reflected base is RecyclingListViewBase, not the template instantiation that the class
  // derives from in C++.
  ENGINE_TYPE(DecoSetStoreFrontListViewController, RecyclingListViewBase)
};

/// The estate's store of timed decoration sets: a page per started set, a row of thumbnails and
/// arrows between them. A press on a choice goes through the decoration handlers.
class DecoSetStoreFrontPopup : public NivoraWindowLogic, public IDecoQuestionUI {
  ENGINE_TYPE(DecoSetStoreFrontPopup, NivoraWindowLogic)

 public:
  static constexpr char LOGGER_CHANNEL[] = "DecoSetStoreFront";

  /// What one opening is for.
  struct DecoSetStoreFrontConfiguration {
    Shared<MetaDecoService> metaDecoService;
    Shared<MetaGameService> metaGameService;
    Ref<ChapterManager> chapterManager;
    Ref<RedecoManager> redecoManager;
    Shared<ChapterData> chapterData;
    std::vector<Shared<DecoSet>> decoSets;
  };

  // The events carry no arguments, so a listener that needs to know the current page has to ask
  // the popup, for instance through activeIndex().
  Event<> OnDecoSetStoreFrontLoaded;
  Event<> OnDecoSetStoreFrontShown;
  Event<> OnDecoSetStoreFrontClosed;

  void Init(Ref<Window> window) override;
  void WindowHidden(Ref<Window> window) override;
  HudElement GetHudElementsForWindow() override { return HudElement::Stars; }

  // The shared pointer is taken by value, so the caller can drop its own copy while the task is
  // still pending.
  Task<> PopulateForLocation(std::shared_ptr<DecoSetStoreFrontConfiguration> configuration);
  /// Bound to the arrows.
  void MoveNavigation(int delta);
  Ref<DecoSetStoreFrontAdapter> GetCurrentAdapter() const;
  int GetOpeningDecoSetIndex() const;
  Ref<DecoChoiceManager> GetDecoChoiceManagerFor(const Shared<DecoQuestion>& question) const;
  void RefreshThumbnails();
  void UpdateAdapterCanvases();
  int activeIndex() const { return _activeIndex; }
  // Cast to int to match the signed _activeIndex and the deltas. With three models it returns 3
  // and the last valid index is 2; with none it returns 0.
  int GetLength() const { return static_cast<int>(_decoSetsForLocation.size()); }

  Shared<MetaDecoChoiceUIHandler> GetCurrentDecoChoiceUIHandler() override;
  void CloseUI() override;
  void ReturnCancelEvent(Shared<DecoQuestion> decoQuestion, Shared<DecoChoice> decoChoice) override;
  void ReturnConfirmationEvent(Shared<DecoQuestion> decoQuestion,
                               Shared<DecoChoice> decoChoice) override;
  void HandleDecoSetProgression(Shared<DecoChoice> decoChoice) override;
  // This and MarkSelection have empty bodies: a handler may call them on any IDecoQuestionUI, and
  // here the call changes nothing.
  void ChangeAcceptButtonVisibility(bool isVisible) override {}
  void MarkSelection(Shared<DecoChoice> selectedDecoChoice) override {}
  Ref<RectTransform> GetCelebrationAnchor() override { return _celebrationAnchor; }
  bool isHidden() const override;
  void Show() override;
  void Hide() override;

 protected:
  void Update() override;

 private:
  /// The sets of the location, as pages or as thumbnails.
  template <class Model>
  class SetSource;

  Task<> MoveBy(int delta, bool scrollThumbnails);
  Task<> LoadNavigationArrows();
  void HandleThumbnailSelected(Ref<RectTransform> thumbnail);
  void SendOpenBICall(const Shared<DecoSet>& decoSet);

  Ref<CanvasGroup> _canvasGroup;
  Ref<ParticleSystem> _onLoadReadyParticleSystem;
  Ref<SelfContainedAnimation> _onLoadCompletedSelfContainedAnimation;
  AssetReferenceGameObjectQuillmoor _decoSetStoreFrontAdapterReference;
  MetaGameObjectGroupsMask _objectGroupsToHide;
  Ref<DecoSetStoreFrontListViewController> _decoSetStoreFrontListViewController;
  Ref<RectTransform> _decoSetsListAnchor;
  Vec2 _storeOffsetForThumbnails{};
  Ref<RectTransform> _thumbnailsAnchor;
  AssetReferenceGameObjectQuillmoor _decoSetThumbnailAdapterReference;
  Ref<DecoSetStoreThumbnailListViewController> _decoSetStoreThumbnailListViewController;
  Ref<ScrollList> _thumbnailScrollList;
  Ref<ScrollList> _scrollListHorizontal;
  Ref<Image> _navigationLeftArrow;
  Ref<Image> _navigationRightArrow;
  Ref<SelfContainedAnimation> _showArrowsAnimation;
  Ref<SelfContainedAnimation> _hideArrowsAnimation;
  Ref<RectTransform> _celebrationAnchor;

  // Zero-based. It is 0 even while there are no pages, so check GetLength() before using it to
  // index the models.
  int _activeIndex = 0;
  bool _storefrontCanvasWasOptimized = true;
  Ref<DecoSetStoreFrontAdapter> _decoSetStoreFrontAdapter;
  Ref<DecoSetStoreThumbnailAdapter> _decoSetStoreThumbnailAdapter;
  std::shared_ptr<DecoSetStoreFrontConfiguration> _decoSetStoreFrontConfiguration;
  std::vector<Shared<DecoSetStoreFrontModel>> _decoSetsForLocation;
  Shared<StateMachine> _decoUiStateMachine;
  Shared<MetaGameObjectGroupManager> _objectGroupManager;
  // SetSource is only declared in this header, so its definition must be visible wherever a source
  // is created or used. Pages are typed on the concrete model, thumbnails on the narrower
  // interface.
  Shared<SetSource<DecoSetStoreFrontModel>> _pageSource;
  Shared<SetSource<IDecoSetStoreThumbnailModel>> _thumbnailSource;
};

}  // namespace quillmoor
