#include "sdk/common/config/DeltaExtensions.h"

#include "engine/text/Strings.h"
#include "sdk/common/utils/Error.h"

namespace sdk::config {

namespace {

/// A position pads its array with nulls, so a wild one could use up the memory: one path of many
/// far positions, or many paths, would each add that much. A server sends positions near the end.
constexpr int kMaxPosition = 1'000'000;
constexpr int kMaxGap = 1'000;  ///< How far past the end of its array a position may lie.

Json& Step(Json& node, const std::string& key) {
  if (!node.IsObject()) node = Json::Object();
  return node.MutableMembers().try_emplace(key, Json::Object()).first->second;
}

Json& Step(Json& node, int position) {
  if (position < 0 || position > kMaxPosition)
    throw FormatException("The position " + std::to_string(position) + " is out of range");
  if (!node.IsArray()) node = Json::Array();
  Json::ItemList& items = node.MutableItems();
  if (position > std::ssize(items) + kMaxGap)
    throw FormatException(fmt::format(
        "The position {} lies too far past the end of its array of {}", position, items.size()));
  items.resize(std::max<size_t>(items.size(), position + 1));
  return items[position];
}

}  // namespace

TreePath ToTreePath(std::string_view dottedKeyPath) {
  TreePath path;
  std::string segment;
  bool isIndex = false;
  const auto endSegment = [&] {
    if (isIndex) {
      path.Elements.emplace_back(engine::strings::ParseInt(segment));
    } else {
      path.Elements.emplace_back(segment);
    }
    segment.clear();
  };

  for (size_t i = 0; i < dottedKeyPath.size(); ++i) {
    const char c = dottedKeyPath[i];
    if (c == '\\') {
      segment += dottedKeyPath.substr(++i, 1);
    } else if (c == '.' || c == '[') {
      endSegment();
      isIndex = c == '[';
    } else if (c != ']' || !isIndex) {
      segment += c;
    }
  }
  endSegment();
  return path;
}

void ApplyDelta(Json& root, const TreePath& path, const std::optional<Json>& replacement) {
  if (path.Elements.empty() || path.Elements.size() > Json::kMaxDepth)
    throw FormatException("The path is empty or too deep");
  Json* parent = nullptr;
  Json* node = &root;
  for (const auto& element : path.Elements) {
    parent = node;
    node = std::visit([parent](const auto& segment) { return &Step(*parent, segment); }, element);
  }

  if (replacement) {
    *node = replacement->DeepCopy();
  } else if (const int* position = std::get_if<int>(&path.Elements.back())) {
    parent->MutableItems().erase(parent->MutableItems().begin() + *position);
  } else {
    parent->Remove(std::get<std::string>(path.Elements.back()));
  }
}

}  // namespace sdk::config
