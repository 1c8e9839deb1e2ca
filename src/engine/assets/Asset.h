#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

/// Data from content with identity: one shared, mutable object for each catalogue entry.
class Asset : public Object {
  ENGINE_TYPE(Asset, Object)

 public:
  /// The entry's name; empty for an asset written in place or made at run time.
  std::string name;
};

/// A {"text": ...} entry.
class TextAsset final : public Asset {
  ENGINE_TYPE(TextAsset, Asset)

 public:
  std::string text;
};

}  // namespace engine
