#pragma once

#include "sdk/analytics/AnalyticsStatus.h"
#include "sdk/analytics/transport/MessageBoxPersistence.h"

namespace sdk::analytics {

/// The boxes that wait for upload: a few in memory, and all of them on disk while there is room.
class MessageBoxQueue final : public engine::Object {
 public:
  engine::Event<const Error&, const std::string&> OnQueueError;
  engine::Event<const MessageBoxPtr&> OnMessageBoxQueued, OnMessageBoxDequeued;

  MessageBoxQueue(std::shared_ptr<IMessageBoxPersistence> persistence,
                  std::shared_ptr<AnalyticsStatus> status, int memoryCacheSize, int reloadLimit);

  /// A box that is queued already moves to the back.
  void Enqueue(const MessageBoxPtr& box);
  MessageBoxPtr Peek();
  MessageBoxPtr Dequeue();
  void Clear();

 private:
  void Reload();
  void Report(std::string_view verb, const ZuraMessageBox& box);
  void UpdateMemoryState();
  void OnPersistenceFull(bool full);

  std::shared_ptr<IMessageBoxPersistence> _persistence;
  std::shared_ptr<AnalyticsStatus> _status;
  int _memoryCacheSize, _reloadLimit;
  engine::OrderedSet<std::string> _ids;
  engine::OrderedMap<std::string, MessageBoxPtr> _cache;  ///< Its first box is the queue's head.
};

}  // namespace sdk::analytics
