/*
 * Shows a long list through a few reused views. Each item gets a lightweight anchor that the
 * layout places, and a refresh binds views to the anchors overlapping the buffer area and parks
 * the rest in a pool. Anchors can be built in batches over several frames, each batch ending in a
 * refresh. An anchor's position in the list is its item's index, and refreshes share one active
 * task so that they don't overlap.
 */
#include "game/common/components/RecyclingListView.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/layout/Layout.h"
#include "game/common/extensions/ListExtensions.h"

namespace quillmoor {

namespace {

/// A rectangle of that local size around the object's pivot, in the world.
Rect WorldRect(const RectTransform& place, Vec2 localSize) {
  const Vec2 size = localSize * Vec2(place.LossyScale());
  // The position is taken as the centre: size 100 by 40 at scale 2 and position (300, 200) gives a
  // corner at (200, 160) and a size of 200 by 80.
  const Vec2 corner = Vec2(place.Position()) - size / 2.f;
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

ENGINE_DESCRIBE(RecyclingListAdapterBase) { type.Requires<RectTransform>(); }

Task<> RecyclingListAdapterBase::Dispose() {
  sceneObject->SetActive(false);
  return CompletedTask();
}

ENGINE_DESCRIBE(RecyclingListViewBase) {
  ENGINE_FIELDS(_bufferArea, _content, _adapterPool, _constructionBatchSize);
  ENGINE_METHODS(RefreshViewAsync);
}

Task<> RecyclingListViewBase::Rebuild(bool populate) {
  // A running refresh holds indexes into the anchor list, so it must end before that list is
  // emptied.
  if (!_activeUpdate.IsDone()) co_await Task<>(_activeUpdate);
  for (const Anchor& anchor : std::exchange(_anchors, {})) {
    if (const Ref<RecyclingListAdapterBase> adapter = anchor.adapter) {
      co_await adapter->Dispose();
      // The view may have been destroyed while its disposal was awaited.
      if (adapter) {
        adapter->SetAnchor(_adapterPool);
        _pooledAdapters.push_back(adapter);
      }
    }
    // Out of the layout at once; destruction waits for the frame's end.
    if (anchor.rect) {
      anchor.rect->sceneObject->SetActive(false);
      Destroy(anchor.rect->sceneObject);
    }
  }
  if (populate) co_await PopulateAnchors();
}

Task<> RecyclingListViewBase::PopulateAnchors() {
  const int count = ItemCount();
  const int batchSize = _constructionBatchSize < 0 ? count : _constructionBatchSize;
  co_await ProcessAnchorsBatch(std::min(batchSize, count));
  // Deliberately not awaited, so the caller resumes after the first batch. With 25 items and a
  // size of 10, 10 anchors are built now, then 10 and 5 in the next frames. The check also keeps
  // the loop's step above zero.
  if (_constructionBatchSize > 0) PopulateAnchorsAsync(batchSize, batchSize, count);
}

Task<> RecyclingListViewBase::PopulateAnchorsAsync(int startingPoint, int batchSize,
                                                   int itemsToDisplay) {
  for (int built = startingPoint; built < itemsToDisplay; built += batchSize) {
    co_await NextFrame();
    if (IsDestroyed()) co_return;
    co_await ProcessAnchorsBatch(std::min(batchSize, itemsToDisplay - built));
  }
}

Task<> RecyclingListViewBase::ProcessAnchorsBatch(int batchSize) {
  for (int i = 0; i < batchSize; ++i) {
    const Ref<RectTransform> anchor = CreateAnchor();
    anchor->SetSizeDelta(_baseAdapter->GetDimensions().Size());
    anchor->SetParent(_content, false);
    _anchors.push_back({anchor, nullptr});
  }
  // The refresh compares anchor positions, so the new anchors must be laid out first.
  Layout::RebuildNow(_content);
  return RefreshView(false);
}

Ref<RectTransform> RecyclingListViewBase::CreateAnchor() {
  const auto anchor = SceneObject::Create("AdapterAnchor", nullptr, RectTransform::StaticType());
  anchor->SetLayer(sceneObject->Layer());
  return anchor->transform.As<RectTransform>();
}

Task<> RecyclingListViewBase::RefreshView(bool forceUpdate) {
  if (_activeUpdate.IsDone()) _activeUpdate = RefreshAdapters(forceUpdate);
  // The local copy keeps hold of the joined task even if the member is replaced during the wait.
  const Task<> refresh = _activeUpdate;
  co_await refresh;
}

void RecyclingListViewBase::RefreshViewAsync() {
  if (_baseAdapter) RefreshView(false);
}

Task<> RecyclingListViewBase::RefreshAdapters(bool forceUpdate) {
  std::vector<Task<>> work;
  // While batches are still being built there are fewer anchors than items.
  const int count = std::min(ItemCount(), static_cast<int>(_anchors.size()));
  for (int index = 0; index < count; ++index) {
    const auto [anchor, adapter] = _anchors[index];
    const bool isVisible = EvaluateAdapterAtPosition(anchor);
    if (isVisible && !adapter) {
      work.push_back(GenerateNewAdapter(index));
    } else if (isVisible && forceUpdate) {
      work.push_back(PopulateAt(adapter, index));
    } else if (!isVisible && adapter) {
      work.push_back(DisposeAdapter(index));
    }
  }
  co_await WhenAll(std::move(work));
}

Task<> RecyclingListViewBase::GenerateNewAdapter(int dataIndex) {
  const Ref<RecyclingListAdapterBase> adapter = GetAdapter();
  adapter->SetAnchor(_anchors[dataIndex].rect);
  // The view is filled before it is activated and bound, so it does not appear with its previous
  // item's content.
  co_await PopulateAt(adapter, dataIndex);
  if (!adapter) co_return;
  adapter->sceneObject->SetActive(true);
  _anchors[dataIndex].adapter = adapter;
}

Task<> RecyclingListViewBase::DisposeAdapter(int dataIndex) {
  const Ref<RecyclingListAdapterBase> adapter = _anchors[dataIndex].adapter;
  co_await adapter->Dispose();
  if (!adapter) co_return;
  adapter->SetAnchor(_adapterPool);
  _pooledAdapters.push_back(adapter);
  _anchors[dataIndex].adapter = nullptr;
}

Ref<RecyclingListAdapterBase> RecyclingListViewBase::GetAdapter() {
  // Views are reused in the order they were parked; a new one is made only when none is waiting.
  if (_pooledAdapters.empty()) return Instantiate(_baseAdapter);
  const Ref<RecyclingListAdapterBase> oldest = _pooledAdapters.front();
  _pooledAdapters.pop_front();
  return oldest;
}

Ref<RecyclingListAdapterBase> RecyclingListViewBase::AdapterAt(int index) const {
  const Anchor anchor = ListExtensions::TryGetElement(_anchors, index);
  return anchor.rect ? anchor.adapter : nullptr;
}

bool RecyclingListViewBase::EvaluateAdapterAtPosition(Ref<RectTransform> anchor) const {
  // The template's size stands for every item, so visibility can be judged for anchors that have
  // no view.
  return WorldRect(*anchor, _baseAdapter->GetDimensions().Size())
      .Overlaps(WorldRect(*_bufferArea, _bufferArea->Size()));
}

}  // namespace quillmoor
