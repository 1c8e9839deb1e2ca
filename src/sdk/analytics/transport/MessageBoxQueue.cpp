#include "sdk/analytics/transport/MessageBoxQueue.h"

#include "sdk/common/logging/LoggerManager.h"

namespace sdk::analytics {
namespace {

const Logger& Log() { return LoggerManager::GetLogger("Orvane.AnalyticsSdk.MessageBoxQueue"); }

}  // namespace

MessageBoxQueue::MessageBoxQueue(std::shared_ptr<IMessageBoxPersistence> persistence,
                                 std::shared_ptr<AnalyticsStatus> status, int memoryCacheSize,
                                 int reloadLimit)
    : _persistence(std::move(persistence)),
      _status(std::move(status)),
      _memoryCacheSize(memoryCacheSize),
      _reloadLimit(reloadLimit) {
  for (const std::string& id : _persistence->Ids()) _ids.insert(id);
  _persistence->OnPersistenceFull.Add(this, &MessageBoxQueue::OnPersistenceFull);
  _persistence->OnPersistenceError.Add(
      this,
      [this](const Error& error, const std::string& message) { OnQueueError(error, message); });
}

void MessageBoxQueue::OnPersistenceFull(bool full) {
  _status->SetStorage(full ? AnalyticsStatusStorage::Full : AnalyticsStatusStorage::Available);
  if (full)
    OnQueueError({}, "MessageBox storage exceeded maximum allowed, loss of MessageBoxes likely.");
}

void MessageBoxQueue::Enqueue(const MessageBoxPtr& box) {
  _ids.erase(box->Id);
  _ids.insert(box->Id);
  _persistence->Store(box);
  _cache.erase(box->Id);
  if (_memoryCacheSize >= std::ssize(_ids)) _cache[box->Id] = box;
  Report("Enqueuing", *box);
  OnMessageBoxQueued(box);
}

MessageBoxPtr MessageBoxQueue::Peek() {
  if (_cache.empty()) Reload();
  return _cache.empty() ? nullptr : _cache.front().second;
}

void MessageBoxQueue::Reload() {
  std::vector<std::string> lost;
  for (auto id = _ids.begin(); id != _ids.end() && std::ssize(_cache) < _reloadLimit; ++id) {
    if (const MessageBoxPtr box = _persistence->Retrieve(*id)) {
      _cache[*id] = box;
    } else {
      lost.push_back(*id);
    }
  }
  for (const std::string& id : lost) _ids.erase(id);
  if (Log().IsTraceEnabled()) {
    Log().Trace(fmt::format("Loaded cache with {} elements: {}", _cache.size(),
                            fmt::join(_cache.Keys(), ", ")));
  }
  UpdateMemoryState();
}

MessageBoxPtr MessageBoxQueue::Dequeue() {
  const MessageBoxPtr box = Peek();
  if (!box) return nullptr;
  _cache.erase(box->Id);
  _ids.erase(box->Id);
  _persistence->Delete(box);
  Report("Dequeuing", *box);
  OnMessageBoxDequeued(box);
  return box;
}

void MessageBoxQueue::Clear() {
  _ids.clear();
  _persistence->Clear();
  _cache.clear();
  _status->SetMemory(AnalyticsStatusMemory::Available);
}

void MessageBoxQueue::Report(std::string_view verb, const ZuraMessageBox& box) {
  if (Log().IsTraceEnabled()) {
    Log().Trace(fmt::format("{} MesssageBox {} of size {} bytes.\nQueue size {}, cache size {}",
                            verb, box.Id, box.ZuraBytes.size(), _ids.size(), _cache.size()));
  }
  UpdateMemoryState();
}

void MessageBoxQueue::UpdateMemoryState() {
  _status->SetMemory(std::ssize(_cache) < _memoryCacheSize ? AnalyticsStatusMemory::Available
                                                           : AnalyticsStatusMemory::Full);
}

}  // namespace sdk::analytics
