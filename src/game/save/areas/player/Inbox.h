#pragma once

#include "game/Game.h"
#include "game/save/areas/SaveArea.h"

namespace quillmoor::save {

/// The locations that have an entry in the player's inbox.
class Inbox {
 public:
  /// Works on `list`, a member of a record.
  Inbox(Shared<std::vector<InboxSlot>> list, const Json& jsonDict);

  std::vector<std::string> GetAllLocations() const;
  bool ExistLocation(std::string_view location) const { return GetLocation(location).has_value(); }
  std::optional<InboxSlot> GetLocation(std::string_view location) const;
  void NewLocation(std::string_view location);
  void RemoveLocation(std::string_view location);

 private:
  Shared<std::vector<InboxSlot>> _inbox;
};

}  // namespace quillmoor::save
