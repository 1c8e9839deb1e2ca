#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Before or after the plain `OnStableBoard` event.
enum class EventMoment { Pre, Post };
enum class EventPriorityType { High, Normal, Low };

/// A handler's place in the stable-board sequence; the lower one runs first.
struct EventPriority {
  ENGINE_STRUCT(EventPriority)

  EventMoment moment = EventMoment::Post;
  EventPriorityType priorityType = EventPriorityType::Normal;
  int value = 0;

  auto operator<=>(const EventPriority&) const = default;
  std::string ToString() const;
};

/// A stable-board handler: `{this, &Belt::Advance}`. It must call its argument once it has
/// finished, at once or later; until then the board cannot turn stable again.
using OnEventAction = Delegate<Action<>>;

}  // namespace quillmoor
