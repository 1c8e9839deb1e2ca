#pragma once

#include "sdk/analytics/events/IEventClient.h"
#include "sdk/analytics/transport/MessageBoxPersistence.h"

namespace sdk::analytics {

/// The encoded events of the batch that is being formed.
class MessageStore {
 public:
  /// Counted for each message on top of its event, when a batch's size is estimated.
  static constexpr uint64_t MessageOverheadBytes = 42;

  explicit MessageStore(std::shared_ptr<event::VersionInfo> versionInfo)
      : _versionInfo(std::move(versionInfo)) {}

  uint64_t MessageBytes() const { return _totalMessageBytes; }
  size_t QueuedMessagesCount() const { return _messages.size(); }
  void EnqueueMessage(const std::string& eventId, int schemaId, std::string_view subject,
                      std::string bytes);
  /// Empties the store into a new box; nothing when it is empty.
  MessageBoxPtr CreateMessageBox(bool maskIpAddress);

 private:
  std::shared_ptr<event::VersionInfo> _versionInfo;
  engine::OrderedMap<std::string, std::shared_ptr<event::Message>> _messages;
  uint64_t _totalMessageBytes = 0;
};

}  // namespace sdk::analytics
