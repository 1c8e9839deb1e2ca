/*
 * Gives the save code one shared logger: the static `Log` forwards to the channel `logger`
 * returns, without an instance.
 */
#pragma once

#include "game/debug/logging/NivoraLogger.h"

namespace quillmoor {

/// The save system's log channel.
class MemorySystemLogger : public Object {
  ENGINE_TYPE(MemorySystemLogger, Object)

 public:
  static constexpr char MEMORY_SYSTEM_LOGGER_CHANNEL[] = "MemorySystemLoggerChannel";

  static const NivoraLogger& logger();
  static void Log(std::string_view message) { logger().Log(message); }
};

}  // namespace quillmoor
