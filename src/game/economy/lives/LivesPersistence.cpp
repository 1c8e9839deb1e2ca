/*
 * Two interchangeable stores for the state of the lives manager: one passes each value to the
 * lives area of the save record, the other keeps it in the device's preferences under a key of its
 * own. The first ignores the defaults it is given, while the second returns them for values it
 * does not have. Dates in the preferences go through StoreDate and LoadDate, which must agree on
 * the packing.
 */
#include "game/economy/lives/LivesPersistence.h"

#include "engine/text/Strings.h"
#include "game/save/areas/player/Lives.h"
#include "game/save/container/MemoryCard.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {

namespace {

using platform::Preferences;
using InSave = LivesPersistenceStrategyMemoryCard;
using InPreferences = LivesPersistenceStrategyPreferences;

// Values already on a device are found only under these exact keys. With a different one for the
// lives, HasLastLives would be false and the manager would start from initialLives.
constexpr char kLives[] = "last_lives";
constexpr char kUpdateTime[] = "last_lives_update_time";
constexpr char kRegenTime[] = "last_regen_time";
constexpr char kPurchaseTime[] = "unlimited_lives_purchase_time";
constexpr char kUnlimitedTime[] = "unlimited_lives_time_remaining";

/// A date is stored as one number: its ticks, with its kind in the top two bits.
constexpr int kKindShift = 62;

void StoreDate(const char* key, DateTime date) {
  // Ticks must stay below 2^62 to leave the kind's bits free. Ticks of 5 with kind 1 give
  // 4611686018427387909; kinds 2 and 3 set the sign bit, so their text is negative.
  const std::int64_t packed = date.Ticks() | static_cast<std::int64_t>(date.Kind()) << kKindShift;
  Preferences::SetString(key, std::to_string(packed));
}

DateTime LoadDate(const char* key, DateTime fallback) {
  const auto packed = strings::TryParseInt64(Preferences::GetString(key));
  // Text that is not a number counts as no date.
  if (!packed) return fallback;
  const std::int64_t ticks = *packed & ((std::int64_t{1} << kKindShift) - 1);
  // Shifting a negative number right fills in ones from the left; the mask with 3 drops them and
  // leaves just the kind.
  return DateTime(ticks, static_cast<DateTimeKind>(*packed >> kKindShift & 3));
}

}  // namespace

// HasLastLives passes -1 here, but the default is not used, so only a negative count in the save
// reads as no lives stored.
int InSave::LoadLastLives(int) const { return _card->lives->GetLives(); }
void InSave::SaveLastLives(int value) { _card->lives->SetLives(value); }
DateTime InSave::LoadLastLivesUpdateTime(DateTime) const {
  return _card->lives->GetLastLifeUpdateTime();
}
void InSave::SaveLastLivesUpdateTime(DateTime value) { _card->lives->SetLastLifeUpdateTime(value); }
float InSave::LoadLastRegenTime(float) const { return _card->lives->GetLifeRegenerationTimer(); }
void InSave::SaveLastRegenTime(float value) { _card->lives->SetLifeRegenerationTimer(value); }
DateTime InSave::LoadUnlimitedLivesPurchaseTime(DateTime) const {
  return _card->lives->GetUnlimitedLivesStartTime();
}
void InSave::SaveUnlimitedLivesPurchaseTime(DateTime value) {
  _card->lives->SetUnlimitedLivesStartTime(value);
}
float InSave::LoadUnlimitedLivesTime(float) const {
  return _card->lives->GetUnlimitedLivesRemainingTimer();
}
void InSave::SaveUnlimitedLivesTime(float value) {
  _card->lives->SetUnlimitedLivesRemainingTimer(value);
}

// Asking for the key tells a stored 0 from a count that was never stored.
bool InPreferences::HasLastLives() const { return Preferences::HasKey(kLives); }
int InPreferences::LoadLastLives(int defaultValue) const {
  return Preferences::GetInt(kLives, defaultValue);
}
void InPreferences::SaveLastLives(int value) { Preferences::SetInt(kLives, value); }
// The manager passes the present as default, so a missing stamp means no time away.
DateTime InPreferences::LoadLastLivesUpdateTime(DateTime defaultValue) const {
  return LoadDate(kUpdateTime, defaultValue);
}
void InPreferences::SaveLastLivesUpdateTime(DateTime value) { StoreDate(kUpdateTime, value); }
float InPreferences::LoadLastRegenTime(float defaultValue) const {
  return Preferences::GetFloat(kRegenTime, defaultValue);
}
void InPreferences::SaveLastRegenTime(float value) { Preferences::SetFloat(kRegenTime, value); }
DateTime InPreferences::LoadUnlimitedLivesPurchaseTime(DateTime defaultValue) const {
  return LoadDate(kPurchaseTime, defaultValue);
}
void InPreferences::SaveUnlimitedLivesPurchaseTime(DateTime value) {
  StoreDate(kPurchaseTime, value);
}
float InPreferences::LoadUnlimitedLivesTime(float defaultValue) const {
  return Preferences::GetFloat(kUnlimitedTime, defaultValue);
}
void InPreferences::SaveUnlimitedLivesTime(float value) {
  Preferences::SetFloat(kUnlimitedTime, value);
}
// After this the next Initialize starts from initialLives. The three removals leave the unlimited
// time and its stamp in place.
void InPreferences::RemoveLastLives() { Preferences::DeleteKey(kLives); }
void InPreferences::RemoveLastLivesUpdateTime() { Preferences::DeleteKey(kUpdateTime); }
void InPreferences::RemoveLastRegenTime() { Preferences::DeleteKey(kRegenTime); }

}  // namespace quillmoor
