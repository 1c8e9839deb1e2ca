/*
 * Keeps the inbox locations in a list that belongs to the save record, searched from the front by
 * exact text. Loading appends the stored entries as they come, whereas NewLocation first checks
 * that the location is absent. RemoveLocation erases the first match and ignores an unknown
 * location.
 */
#include "game/save/areas/player/Inbox.h"

#include <algorithm>

#include "game/save/record/StoredFields.h"

namespace quillmoor::save {

Inbox::Inbox(Shared<std::vector<InboxSlot>> list, const Json& jsonDict) : _inbox(std::move(list)) {
  for (const Json& stored : StoredFields(jsonDict).Objects("inbox")) {
    _inbox->push_back({stored["location"].StringOr()});
  }
}

std::vector<std::string> Inbox::GetAllLocations() const {
  std::vector<std::string> locations;
  for (const InboxSlot& entry : *_inbox) locations.push_back(entry.location);
  return locations;
}

std::optional<InboxSlot> Inbox::GetLocation(std::string_view location) const {
  const auto found = std::ranges::find(*_inbox, location, &InboxSlot::location);
  // The entry is copied, so changing the result does not change the inbox.
  return found == _inbox->end() ? std::nullopt : std::optional(*found);
}

void Inbox::NewLocation(std::string_view location) {
  if (!ExistLocation(location)) _inbox->push_back({std::string(location)});
}

void Inbox::RemoveLocation(std::string_view location) {
  const auto found = std::ranges::find(*_inbox, location, &InboxSlot::location);
  if (found != _inbox->end()) _inbox->erase(found);
}

}  // namespace quillmoor::save
