#pragma once

#include "engine/json/Json.h"
#include "game/Game.h"

namespace quillmoor {

class MultipleWinConditions;

/// What the screens before a level show of one goal. The lists have a slot for each entry.
struct WinConditionData {
  explicit WinConditionData(std::size_t length = 1)
      : quantity(length), thumbnails(length), color(length), hasColor(length) {}

  std::string text;
  std::string title;  ///< The key that names the kind of goal.
  std::string icon;
  std::vector<int> quantity;
  std::vector<Shared<Sprite>> thumbnails;
  std::vector<int> color;
  std::vector<bool> hasColor;
  bool showQuantity = false;
};

struct LoseConditionData {};

/// One goal as a level document has it. The document names it by its `FullName`.
class AbstractWinConditionSerializer : public Object {
  ENGINE_TYPE(AbstractWinConditionSerializer, Object)

 public:
  virtual WinConditionData GetData() const = 0;
  Shared<AbstractWinConditionSerializer> Clone() const;
  /// Throws `JsonError` for a payload that lacks what the goal needs.
  virtual void Deserialize(const Json& payload) {}
  /// Builds the goal under a board's root goal.
  virtual void UpdateWinCondition(MultipleWinConditions& root) const = 0;
};

/// The same for what a level runs out of.
class AbstractLoseConditionSerializer : public Object {
  ENGINE_TYPE(AbstractLoseConditionSerializer, Object)

 public:
  virtual LoseConditionData GetData() const { return {}; }
  Shared<AbstractLoseConditionSerializer> Clone() const;
  virtual void Deserialize(const Json& payload) = 0;
  virtual void UpdateLoseCondition(SceneObject& target) const = 0;
};

/// The member of a payload that must be there; throws `JsonError` when it is not.
const Json& RequiredMember(const Json& payload, std::string_view key);

}  // namespace quillmoor
