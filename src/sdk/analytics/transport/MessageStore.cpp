#include "sdk/analytics/transport/MessageStore.h"

#include "platform/crypto/Crypto.h"
#include "sdk/analytics/events/AnalyticsSerializer.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::analytics {
namespace {

const Logger& Log() { return LoggerManager::GetLogger("Orvane.AnalyticsSdk.MessageStore"); }

}  // namespace

void MessageStore::EnqueueMessage(const std::string& eventId, int schemaId,
                                  std::string_view subject, std::string bytes) {
  if (Log().IsTraceEnabled()) {
    Log().Trace(fmt::format("Enqueuing Message {}, subject {}, size {} bytes", eventId, subject,
                            bytes.size()));
  }
  _totalMessageBytes += bytes.size() + MessageOverheadBytes;
  _messages[eventId] = std::make_shared<event::Message>(schemaId, std::move(bytes), std::nullopt,
                                                        std::string(subject));
}

MessageBoxPtr MessageStore::CreateMessageBox(bool maskIpAddress) {
  if (_messages.empty()) return nullptr;
  const event::MessageBox record(_messages.Values(), _versionInfo, maskIpAddress);
  // Not a seeded id: it names a file, which a later run with the same seed must not replace.
  const auto box = std::make_shared<ZuraMessageBox>(
      ZuraMessageBox{platform::crypto::RandomGuid(), AnalyticsSerializer::Serialize(record)});
  if (Log().IsTraceEnabled()) {
    Log().Trace(fmt::format(
        "Created MessageBox {} with {} Messages and size {} bytes\nMessages: {}", box->Id,
        _messages.size(), box->ZuraBytes.size(), fmt::join(_messages.Keys(), ", ")));
  }
  _messages.clear();
  _totalMessageBytes = 0;
  return box;
}

}  // namespace sdk::analytics
