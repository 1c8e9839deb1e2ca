#pragma once

#include "game/debug/logging/NivoraLogger.h"

namespace quillmoor {

/// The save system's log channel.
class MemorySystemLogger {
 public:
  static constexpr char MEMORY_SYSTEM_LOGGER_CHANNEL[] = "MemorySystemLoggerChannel";

  static const NivoraLogger& logger() {
    static const NivoraLogger channel(MEMORY_SYSTEM_LOGGER_CHANNEL);
    return channel;
  }

  static void Log(std::string_view message) { logger().Log(message); }
};

}  // namespace quillmoor
