#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "game/Game.h"

namespace quillmoor {

/// The items of a recycling list.
template <class T>
class IRecyclingListDataSource {
 public:
  virtual ~IRecyclingListDataSource() = default;

  virtual int GetLength() const = 0;
  virtual T GetItemOnIndex(int index) const = 0;
};

/// The part of an item's view that does not depend on the item's type.
class RecyclingListAdapterBase : public Component {
  ENGINE_TYPE(RecyclingListAdapterBase, Component)

 public:
  /// Runs before the view is parked; deactivates it.
  virtual Task<> Dispose();

  Ref<RectTransform> rectTransform() const { return transform.As<RectTransform>(); }
  void SetAnchor(Ref<RectTransform> anchor) { transform->SetParent(anchor, false); }
  Rect GetDimensions() const { return rectTransform()->LocalRect(); }
};

/// The view of one item, which is reused for others.
template <class T>
class RecyclingListAdapter : public RecyclingListAdapterBase {
 public:
  virtual Task<> Populate(T value) = 0;
};

/// The part of a recycling list that does not depend on the item's type.
class RecyclingListViewBase : public Component {
  ENGINE_TYPE(RecyclingListViewBase, Component)

 public:
  /// Gives a view to each item in the buffer area and parks the others; `forceUpdate` also fills in
  /// again the views that stay. A call made during a refresh joins that one.
  Task<> RefreshView(bool forceUpdate);
  /// For the scroll view to call.
  void RefreshViewAsync();

 protected:
  virtual Ref<RectTransform> CreateAnchor();
  virtual int ItemCount() const = 0;
  virtual Task<> PopulateAt(Ref<RecyclingListAdapterBase> adapter, int index) = 0;

  /// Ends after the first batch of anchors.
  Task<> PopulateAnchors();
  /// Parks the views and drops the anchors of an earlier set-up, so that a list set up again shows
  /// its new items only; then populates when asked.
  Task<> Rebuild(bool populate);
  Ref<RecyclingListAdapterBase> AdapterAt(int index) const;

  Ref<RectTransform> _bufferArea;
  Ref<RectTransform> _content;  ///< Its layout places the anchors.
  Ref<RectTransform> _adapterPool;
  /// The number of anchors to build per frame; -1 builds all the necessary anchors in one frame.
  int _constructionBatchSize = -1;
  Ref<RecyclingListAdapterBase> _baseAdapter;

 private:
  /// The placeholder of one item, and the view bound to it, if any.
  struct Anchor {
    Ref<RectTransform> rect;
    Ref<RecyclingListAdapterBase> adapter;
  };

  Task<> PopulateAnchorsAsync(int startingPoint, int batchSize, int itemsToDisplay);
  Task<> ProcessAnchorsBatch(int batchSize);
  Task<> RefreshAdapters(bool forceUpdate);
  Task<> GenerateNewAdapter(int dataIndex);
  Task<> DisposeAdapter(int dataIndex);
  Ref<RecyclingListAdapterBase> GetAdapter();
  bool EvaluateAdapterAtPosition(Ref<RectTransform> anchor) const;

  std::vector<Anchor> _anchors;
  std::deque<Ref<RecyclingListAdapterBase>> _pooledAdapters;
  Task<> _activeUpdate;
};

/// A scrolling list of any length that keeps only the views near the viewport alive.
template <class T>
class RecyclingListViewController : public RecyclingListViewBase {
 public:
  /// `baseAdapter` is the views' template, and gives every anchor its size.
  Task<> Setup(Shared<IRecyclingListDataSource<T>> dataSource,
               Ref<RecyclingListAdapter<T>> baseAdapter) {
    _dataSource = std::move(dataSource);
    _baseAdapter = baseAdapter;
    return Rebuild(_dataSource != nullptr);
  }

  /// None while the item has no view.
  Ref<RecyclingListAdapter<T>> GetAdapterForIndex(int index) const {
    return AdapterAt(index).template As<RecyclingListAdapter<T>>();
  }

 private:
  int ItemCount() const override { return _dataSource ? _dataSource->GetLength() : 0; }

  Task<> PopulateAt(Ref<RecyclingListAdapterBase> adapter, int index) override {
    return adapter.As<RecyclingListAdapter<T>>()->Populate(_dataSource->GetItemOnIndex(index));
  }

  Shared<IRecyclingListDataSource<T>> _dataSource;
};

}  // namespace quillmoor
