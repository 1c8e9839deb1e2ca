/*
 * Shared helpers of the save areas: damage reports, range checks, the clean-up date and lists of
 * unique ids. ClampStoredCount reports through ReportDamage, which logs the note and hands it to
 * the innermost living DamageNotes.
 */
#include "game/save/areas/SaveArea.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/startup/boot/QuillmoorConstants.h"

namespace quillmoor::save {

namespace {

DamageNotes* gNotes = nullptr;  // Saves are read on the main thread only.

}  // namespace

void ReportDamage(std::string what) {
  // Logged first, because the move below may empty the text.
  Log::Warning("[Save] {}", what);
  if (gNotes) gNotes->notes.push_back(std::move(what));
}

// Collectors form a stack through _outer, so they must be destroyed in the reverse order of their
// creation.
DamageNotes::DamageNotes() : _outer(gNotes) { gNotes = this; }
DamageNotes::~DamageNotes() { gNotes = _outer; }

int ClampStoredCount(int value, int least, int most, std::string_view what) {
  if (value >= least && value <= most) return value;
  const int clamped = std::clamp(value, least, most);
  ReportDamage(fmt::format("{} of {} is out of range; {} is kept", what, value, clamped));
  return clamped;
}

DateTime CleanUpCutOff() {
  return DateTime::Today().AddMonths(
      -QuillmoorConstants::EVENTS_AND_SALES_TO_ERASE_PERIOD_IN_MONTHS);
}

void AddUnique(std::vector<std::string>& ids, std::string_view id) {
  if (!Holds(ids, id)) ids.emplace_back(id);
}

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace quillmoor::save
