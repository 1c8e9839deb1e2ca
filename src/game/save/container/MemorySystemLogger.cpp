/*
 * Makes the save system's log channel on first use and tags the described type with the same name.
 */
#include "game/save/container/MemorySystemLogger.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(MemorySystemLogger) {
  type.Attribute(NivoraLoggerChannelAttribute, MEMORY_SYSTEM_LOGGER_CHANNEL);
}

const NivoraLogger& MemorySystemLogger::logger() {
  static const NivoraLogger channel(MEMORY_SYSTEM_LOGGER_CHANNEL);
  return channel;
}

}  // namespace quillmoor
