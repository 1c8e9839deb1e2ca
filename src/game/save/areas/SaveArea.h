#pragma once

#include <memory>

#include "game/Game.h"
#include "game/save/record/ZRSlot.h"

namespace quillmoor::save {

/// A typed view of one member of the save record. Its constructor fills the member from the whole
/// stored record (null on a first launch); its operations change the record in place, and reach
/// the file with the container's next save. An area keeps the record it was built over alive, also
/// after a cloud copy has replaced it.
class SaveArea {
 protected:
  explicit SaveArea(Shared<ZRSlot> record) : slot(std::move(record)) {}

  Shared<ZRSlot> slot;
};

/// A member of a record as a shared object, which keeps the whole record alive.
template <class Record, class T>
Shared<T> Member(const Shared<Record>& record, T& member) {
  return {record, &member};
}

/// Notes a part of the stored record that does not read as the game writes it, and logs it. While
/// a `DamageNotes` lives, the notes also go to it: the container judges a file by them.
void ReportDamage(std::string what);

/// Collects the damage that the areas report while it lives; the innermost one gets the notes.
class DamageNotes {
 public:
  DamageNotes();
  ~DamageNotes();
  DamageNotes(const DamageNotes&) = delete;
  DamageNotes& operator=(const DamageNotes&) = delete;

  std::vector<std::string> notes;

 private:
  DamageNotes* _outer;
};

/// `value` within [`least`, `most`]; outside it the stored count is damage, reported under `what`.
int ClampStoredCount(int value, int least, int most, std::string_view what);

/// Old offers and events are dropped at a save when they date from before this day.
DateTime CleanUpCutOff();

/// Appends `id` unless the list holds it.
void AddUnique(std::vector<std::string>& ids, std::string_view id);
bool Holds(const std::vector<std::string>& ids, std::string_view id);

}  // namespace quillmoor::save
