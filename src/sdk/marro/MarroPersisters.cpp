/*
 * Keeps the id as the whole text of one file, or under one preferences key. Both stores write none
 * as an empty text and read an empty text back as none. The legacy variant tries its file first
 * and then the store it wraps.
 */
#include "sdk/marro/MarroPersisters.h"

#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::marro {

namespace {

namespace files = platform::files;
using platform::Preferences;

const Logger& Log = LoggerManager::GetLogger("Orvane.MarroSdk.PreferencesMarroPersister");

Marro UnlessEmpty(std::string text) { return text.empty() ? Marro() : Marro(std::move(text)); }

}  // namespace

FileSystemMarroPersister::FileSystemMarroPersister(std::string marroPath)
    : _marroPath(std::move(marroPath)) {
  // Made up front, so that `Put` has a folder to write into.
  files::CreateFolder(ParentPath(_marroPath));
}

Marro FileSystemMarroPersister::Get() {
  return files::Exists(_marroPath) ? UnlessEmpty(files::Read(_marroPath)) : Marro();
}

void FileSystemMarroPersister::Put(const Marro& marro) {
  files::Write(_marroPath, marro.value_or(""));
}

void FileSystemMarroPersister::Delete() { files::Delete(_marroPath); }

Marro LegacyLocalMarroPersister::Get() {
  if (Marro stored = FileSystemMarroPersister::Get()) return stored;
  Marro older = _wrapped->Get();
  // Goes to the file, so the next call no longer needs the older store, which keeps its own copy.
  if (older) Put(older);
  return older;
}

Marro PreferencesMarroPersister::Get() {
  Marro marro = UnlessEmpty(Preferences::GetString(MarroKey));
  if (marro) Log.Debug("Using MARRO from the preferences");
  return marro;
}

void PreferencesMarroPersister::Put(const Marro& marro) {
  Preferences::SetString(MarroKey, marro.value_or(""));
  Preferences::Save();
}

void PreferencesMarroPersister::Delete() {
  Preferences::DeleteKey(MarroKey);
  Preferences::Save();
}

}  // namespace sdk::marro
