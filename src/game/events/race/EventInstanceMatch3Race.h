#pragma once

#include "game/events/match3/EventInstanceMatch3.h"

namespace quillmoor {

/// A live event in which the player races others.
class EventInstanceMatch3Race : public EventInstanceMatch3 {};

}  // namespace quillmoor
