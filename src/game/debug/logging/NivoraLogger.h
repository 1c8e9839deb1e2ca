#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The attribute by which a described class names the channel that it logs to.
inline constexpr char NivoraLoggerChannelAttribute[] = "NivoraLoggerChannel";

/// Switches log channels, which is remembered between runs. A channel is on until switched off.
struct NivoraLoggerChannelManager {
  static constexpr int DEFAULT_ACTIVE_STATUS = 1;

  static bool IsChannelActive(std::string_view channel);
  static void ActivateChannel(std::string_view channel);
  static void DeactivateChannel(std::string_view channel);
};

/// Writes development lines for one named channel. `Log`, `Warning` and `Error` do something only
/// in a build that defines LOGGER_VERBOSE, LOGGER_WARNINGS and LOGGER_ERRORS respectively.
class NivoraLogger {
 public:
  using PlainWriter = Action<const std::string&>;
  using ContextWriter = Action<const std::string&, Ref<SceneNode>>;

  explicit NivoraLogger(std::string channel, Color color = {1, 0, 1, 1},
                        Ref<SceneNode> context = nullptr)
      : channel(std::move(channel)), color(color), context(context) {}

  bool isChannelActive() const { return NivoraLoggerChannelManager::IsChannelActive(channel); }
  /// "<channel> message"
  std::string ComposeMessage(std::string_view message) const;
  /// Gives the line to `contextLog` when it is about an object, else to `defaultLog`.
  void SendMessage(std::string_view message, Ref<SceneNode> about, const PlainWriter& defaultLog,
                   const ContextWriter& contextLog) const;

  void Log(std::string_view message, Ref<SceneNode> about = nullptr) const;
  void Warning(std::string_view message, Ref<SceneNode> about = nullptr) const;
  void Error(std::string_view message, Ref<SceneNode> about = nullptr) const;

  std::string channel;
  Color color;
  Ref<SceneNode> context;  ///< What the lines are about, unless a call says otherwise.

 private:
  void Write(LogType type, std::string_view message, Ref<SceneNode> about) const;
};

}  // namespace quillmoor
