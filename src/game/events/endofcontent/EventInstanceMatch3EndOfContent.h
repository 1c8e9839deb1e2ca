#pragma once

#include "game/events/match3/EventInstanceMatch3.h"

namespace quillmoor {

/// Keeps a player who has won every level playing, for keys instead of stars.
class EventInstanceMatch3EndOfContent : public EventInstanceMatch3 {};

}  // namespace quillmoor
