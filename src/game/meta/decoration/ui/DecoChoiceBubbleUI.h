#pragma once

#include "game/Game.h"
#include "game/common/components/RecyclingListView.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class DecoChoiceSkin;
class DecoChoiceUI;
enum class DecoChoiceSkinType;

/// Where a bubble list's choices come from.
class IDecoChoiceBundleProvider {
 public:
  virtual ~IDecoChoiceBundleProvider() = default;
  virtual int count() const = 0;
  virtual Shared<DecoChoice> DecoChoiceAt(int index) const = 0;
  virtual Shared<DecoQuestion> DecoQuestionAt(int index) const = 0;
  /// Shown while a choice's picture loads, or none.
  virtual Shared<Sprite> GetChoiceLoadingSprite() const = 0;
};

/// Where an element gets its skin.
class IDecoChoiceUISkinProvider {
 public:
  virtual ~IDecoChoiceUISkinProvider() = default;
  virtual Task<Shared<DecoChoiceSkin>> GetDecoChoiceSkinFor(
      AssetReferenceDecoChoiceSkin skinReference) = 0;
  virtual Shared<Sprite> GetLoadingImageSprite() const = 0;
};

/// What one bubble shows.
class DecoChoiceUIModel : public Object {
 public:
  DecoChoiceUIModel(Shared<DecoChoice> decoChoice,
                    std::function<Shared<DecoChoice>()> activeContextGetter,
                    Ref<IDecoChoiceUISkinProvider> skinProvider)
      : decoChoice(std::move(decoChoice)),
        decoChoiceUISkinProvider(skinProvider),
        _activeContextGetter(std::move(activeContextGetter)) {}

  /// The list's active choice at the time of asking.
  Shared<DecoChoice> activeContext() const {
    return _activeContextGetter ? _activeContextGetter() : nullptr;
  }

  const Shared<DecoChoice> decoChoice;
  const Ref<IDecoChoiceUISkinProvider> decoChoiceUISkinProvider;

 private:
  std::function<Shared<DecoChoice>()> _activeContextGetter;
};

/// One bubble: a choice's picture with a selection highlight. The picker decides what a press
/// means; the element only reports it.
class DecoChoiceUI : public RecyclingListAdapter<Shared<DecoChoiceUIModel>> {
  ENGINE_TYPE(DecoChoiceUI, RecyclingListAdapterBase)

 public:
  /// Every press on any bubble.
  static inline Event<Ref<DecoChoiceUI>> OnChoiceUISelected;

  Task<> Populate(Shared<DecoChoiceUIModel> model) override;
  Task<> Dispose() override;
  virtual Task<> SetupInternalComponents();
  virtual void UpdateUIForSelectedStatus();
  virtual void OnDecoChoicePressed();
  bool IsSelected() const { return selected; }

  bool selected = false;
  Shared<DecoChoice> decoChoice;

 protected:
  void OnDestroy() override;

  DecoChoiceSkinType _skinType{};
  Ref<Image> _decoChoiceUI;
  Ref<SceneObject> _selectionHighlight;
  Ref<Image> _selectionBackground;
  Color _selectedStatusColor{1, 1, 1, 1};
  Color _unselectedStatusColor{1, 1, 1, 1};
  std::string _onDecoChoicePressedAudio;
  Shared<DecoChoiceSkin> _decoChoiceSkin;  ///< The list's; never released here.
};

/// The recycling view of a bubble list.
class DecoChoiceBubbleRecycleListController
    : public RecyclingListViewController<Shared<DecoChoiceUIModel>> {
  ENGINE_TYPE(DecoChoiceBubbleRecycleListController, RecyclingListViewBase)
};

/// The row of bubbles of every decoration picker, with a cache of the choices' skins.
class DecoChoiceBubbleUI : public Component,
                           public IDecoChoiceUISkinProvider,
                           public IRecyclingListDataSource<Shared<DecoChoiceUIModel>> {
  ENGINE_TYPE(DecoChoiceBubbleUI, Component)

 public:
  Event<Ref<DecoChoiceUI>> OnDecoChoicePressed;

  /// Fills and shows the list.
  Task<> Load(Ref<IDecoChoiceBundleProvider> provider, Shared<DecoChoice> activeChoice);
  void UpdateActiveDecoChoice(Shared<DecoChoice> choice);
  /// Marks every bubble again.
  void UpdateView();
  void UpdateDecoChoiceUI() { UpdateView(); }
  /// Reorders the models only; follow it with `UpdateView`.
  void Sort(
      std::function<int(const Shared<DecoChoice>&, const Shared<DecoChoice>&)> comparison = {});
  Shared<DecoChoice> GetActiveContext() const { return _activeDecoChoice; }
  Ref<ScrollView> scrollRect() const { return _scrollRect; }

  int GetLength() const override { return static_cast<int>(_decoChoiceUIModels.size()); }
  Shared<DecoChoiceUIModel> GetItemOnIndex(int index) const override;
  Task<Shared<DecoChoiceSkin>> GetDecoChoiceSkinFor(
      AssetReferenceDecoChoiceSkin skinReference) override;
  Shared<Sprite> GetLoadingImageSprite() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleDecoChoicePressed(Ref<DecoChoiceUI> element);
  void CleanSkins();

  AssetReferenceGameObjectQuillmoor _prefabAssetReference;
  Ref<DecoChoiceBubbleRecycleListController> _decoChoiceBubbleRecycleListController;
  Ref<ScrollView> _scrollRect;
  int _minItemsForScrolling = 3;

  Ref<DecoChoiceUI> _decoChoiceUIPrefab;
  Shared<DecoChoice> _activeDecoChoice;
  Ref<IDecoChoiceBundleProvider> _decoChoiceBundleProvider;
  std::vector<Shared<DecoChoiceUIModel>> _decoChoiceUIModels;
  /// By the skin's key: the loaded asset and this list's copy of it.
  OrderedMap<std::string, std::pair<Shared<DecoChoiceSkin>, Shared<DecoChoiceSkin>>> _loadedSkins;
};

}  // namespace quillmoor
