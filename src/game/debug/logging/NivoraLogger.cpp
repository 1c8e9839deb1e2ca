/*
 * Filters log lines by channel and passes the rest to the engine's log. Each level method has an
 * empty body unless its macro is defined; otherwise Write supplies two writers, and SendMessage
 * checks the channel's switch and picks one. The switch is read from the preferences for each
 * message, so a change counts from the next line on.
 */
#include "game/debug/logging/NivoraLogger.h"

#include "platform/storage/Preferences.h"

namespace quillmoor {

using platform::Preferences;

bool NivoraLoggerChannelManager::IsChannelActive(std::string_view channel) {
  // A channel with no stored value reads as the default 1, which is above 0 and so on; switching
  // it off stores 0.
  return Preferences::GetInt(channel, DEFAULT_ACTIVE_STATUS) > 0;
}

void NivoraLoggerChannelManager::ActivateChannel(std::string_view channel) {
  Preferences::SetInt(channel, 1);
}

void NivoraLoggerChannelManager::DeactivateChannel(std::string_view channel) {
  Preferences::SetInt(channel, 0);
}

std::string NivoraLogger::ComposeMessage(std::string_view message) const {
  return fmt::format("<{}> {}", channel, message);
}

void NivoraLogger::SendMessage(std::string_view message, Ref<SceneNode> about,
                               const PlainWriter& defaultLog,
                               const ContextWriter& contextLog) const {
  if (!isChannelActive()) return;
  if (!about) about = context;
  // The two tests exclude each other, so at most one writer runs. A line about an object is
  // dropped if there is no context writer, not passed to the plain one.
  if (about && contextLog) contextLog(ComposeMessage(message), about);
  if (!about && defaultLog) defaultLog(ComposeMessage(message));
}

void NivoraLogger::Write(LogType type, std::string_view message, Ref<SceneNode> about) const {
  const auto plain = [type](const std::string& line) { engine::Log::Write(type, line); };
  const auto attached = [&](const std::string& line, Ref<SceneNode> object) {
    plain(fmt::format("{} ({})", line, object->sceneObject->Path()));
  };
  SendMessage(message, about, plain, attached);
}

void NivoraLogger::Log([[maybe_unused]] std::string_view message,
                       [[maybe_unused]] Ref<SceneNode> about) const {
#ifdef LOGGER_VERBOSE
  Write(LogType::Info, message, about);
#endif
}

void NivoraLogger::Warning([[maybe_unused]] std::string_view message,
                           [[maybe_unused]] Ref<SceneNode> about) const {
#ifdef LOGGER_WARNINGS
  Write(LogType::Warning, message, about);
#endif
}

void NivoraLogger::Error([[maybe_unused]] std::string_view message,
                         [[maybe_unused]] Ref<SceneNode> about) const {
#ifdef LOGGER_ERRORS
  Write(LogType::Error, message, about);
#endif
}

}  // namespace quillmoor
