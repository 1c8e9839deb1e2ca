#pragma once

#include <variant>
#include "sdk/common/json/JsonTable.h"

namespace sdk::config {

/// The way to a place in a document: object keys and array positions.
struct TreePath {
  std::vector<std::variant<std::string, int>> Elements;
};

/// Reads "a.b[2].c"; a backslash escapes the next character. A position that is no number throws.
TreePath ToTreePath(std::string_view dottedKeyPath);

/// Applies one of the configuration server's edits, making containers on the way. Without a
/// replacement the place is deleted; unlike in `data::Data`, an array loses only that one element.
/// A position more than a thousand past the end of its array throws.
void ApplyDelta(Json& root, const TreePath& path, const std::optional<Json>& replacement);

}  // namespace sdk::config
