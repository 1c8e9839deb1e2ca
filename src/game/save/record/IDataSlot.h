#pragma once

#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "game/Game.h"

namespace quillmoor {

/// A record that a save container can store. The container stamps it at every save.
struct IDataSlot {
  virtual ~IDataSlot() = default;

  /// The record as it is stored; `RecordValue` gives the conventions.
  virtual Json ToJson() const = 0;
  /// The record's compact JSON text.
  std::string Serialize() const { return ToJson().Dump(); }

  std::optional<std::string> version;
  std::optional<std::string> deviceId;
  std::optional<std::string> date;
};

}  // namespace quillmoor
