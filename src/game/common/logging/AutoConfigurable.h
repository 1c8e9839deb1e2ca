#pragma once

#include "game/Game.h"

namespace quillmoor {

/// An object whose described fields are set from a section of the configuration: the key
/// "showTimeStamp" under "values" sets `m_showTimeStamp`.
class AutoConfigurable : public Object {
  ENGINE_TYPE(AutoConfigurable, Object)

 public:
  virtual void Configure(const Json& dictionary) { AutoConfigureObject(*this, dictionary); }

  /// A key without a field is logged and skipped; a value that does not fit throws `JsonError`.
  static void AutoConfigureObject(Object& objectToBeConfigured, const Json& dictionary);
};

}  // namespace quillmoor
