#pragma once

#include "sdk/common/data/Value.h"

namespace sdk::data {

/// What sort of thing a value is, and roughly how long its compact JSON text would be.
enum class Kind { Null, Number, Boolean, String, Dictionary, List, Invalid };

Kind KindOf(const Value& value);
inline bool IsPrimitive(Kind kind) { return kind != Kind::Dictionary && kind != Kind::List; }
/// Replacing by a dictionary takes one more character in an overlay: the "=" before its key.
inline int GetReplacementOverlayOverhead(Kind kind) { return kind == Kind::Dictionary ? 1 : 0; }

/// Counted in UTF-16 units.
int Cost(const Value& value);
int TextLength(std::string_view text);

}  // namespace sdk::data
