/*
 * Keeps message boxes until they are deleted, either as one file per box, named by its id, or in
 * memory. The file store tracks the ids, the bytes in use and whether it has reported being full.
 * A failure caught by Attempt turns it off, after which Store and Delete answer false and Retrieve
 * gives null until SetEnabled(true). The memory store checks no size limit.
 */
#include "sdk/analytics/transport/MessageBoxPersistence.h"

#include "platform/storage/Files.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::analytics {
namespace {

namespace files = platform::files;

const Logger& Log() {
  return LoggerManager::GetLogger("Orvane.AnalyticsSdk.MessageBoxPersistence");
}

}  // namespace

MessageBoxPersistence::MessageBoxPersistence(const std::string& persistencePath,
                                             uint64_t maxStorageBytes)
    : _folder(persistencePath),
      _boxesDir(files::Join(persistencePath, "boxes")),
      _maxStorageBytes(maxStorageBytes) {
  if (!Attempt("An error occurred creating directory " + _boxesDir,
               [&] { files::CreateFolder(_boxesDir); }))
    return;
  Attempt("There was a problem retrieving list of MessageBox id from storage",
          [&] { ListBoxes(); });
}

void MessageBoxPersistence::ListBoxes() {
  std::vector<std::pair<engine::DateTime, std::string>> byAge;
  for (const std::string& path : files::List(_boxesDir)) {
    const platform::FileInfo info = files::Info(path).value();
    byAge.emplace_back(info.lastWrite, files::NameOf(path));
    _bytesUsed += info.size;
  }
  // Sorted by last write, and by name where times are equal, so the boxes stored longest ago come
  // first.
  std::ranges::sort(byAge);
  for (const auto& [time, id] : byAge) _ids.insert(id);
}

std::string MessageBoxPersistence::PathOf(const std::string& id) const {
  return files::Join(_boxesDir, id);
}

bool MessageBoxPersistence::Attempt(const std::string& failure,
                                    const std::function<void()>& operation) {
  try {
    operation();
    return true;
  } catch (const std::exception&) {
    const Error error = Error::Current();
    // Turned off before the error is announced, so a handler that calls back finds the store
    // disabled.
    SetEnabled(false);
    Log().Error(error, failure);
    OnPersistenceError(error, failure);
    return false;
  }
}

void MessageBoxPersistence::Trace(std::string_view verb, const ZuraMessageBox& box,
                                  std::string_view note) const {
  if (!Log().IsTraceEnabled()) return;
  Log().Trace(fmt::format("{} MessageBox {} of size {} bytes{}. Total persisted {} bytes.", verb,
                          box.Id, box.ZuraBytes.size(), note, _bytesUsed));
}

// Written beside the folder first: every file in it is uploaded, so none may be half-written.
void MessageBoxPersistence::WriteBox(const ZuraMessageBox& box) {
  const std::string staged = files::Join(_folder, "box.partial");
  files::Write(staged, box.ZuraBytes);
  // Made again in case the folder went away after the constructor ran; the move needs it.
  files::CreateFolder(_boxesDir);
  files::Move(staged, PathOf(box.Id));
}

bool MessageBoxPersistence::Store(const MessageBoxPtr& box) {
  if (!_enabled) return false;
  // The new box's size is not part of the test, so the last one may go past the limit: with a
  // limit of 1000 and 990 used, a 50-byte box is kept and makes 1040, and the next new one is
  // refused. A box already persisted passes, as it adds no bytes.
  if (!box->Persisted && _bytesUsed >= _maxStorageBytes) {
    if (std::exchange(_storageFull, true)) return false;
    Trace("Not persisting", *box, ", storage full");
    OnPersistenceFull(true);
    return false;
  }

  const std::string path = PathOf(box->Id);
  const bool stored = Attempt("There was a problem persisting MessageBox file " + path, [&] {
    // A box stored again only gets a new file time, which puts it last when ListBoxes sorts at the
    // next start.
    if (box->Persisted && files::Exists(path))
      return files::SetLastWrite(path, engine::DateTime::UtcNow());
    WriteBox(*box);
  });
  if (!stored) return false;
  _ids.erase(box->Id);
  _ids.insert(box->Id);
  const bool again = std::exchange(box->Persisted, true);
  if (!again) _bytesUsed += box->ZuraBytes.size();
  Trace(again ? "Repersisting" : "Persisting", *box);
  return true;
}

MessageBoxPtr MessageBoxPersistence::Retrieve(const std::string& id) {
  const std::string path = PathOf(id);
  if (!_enabled || !files::Exists(path)) return nullptr;
  MessageBoxPtr box;
  Attempt("There was a problem reading MessageBox file " + path, [&] {
    try {
      box = std::make_shared<ZuraMessageBox>(ZuraMessageBox{id, files::Read(path), true});
    } catch (const platform::IoError&) {
      // An unreadable file is removed so that the next start does not meet it again. Throwing on
      // then lets Attempt turn the store off, which also resets the byte count that this Delete
      // leaves alone.
      Delete(std::make_shared<ZuraMessageBox>(ZuraMessageBox{id}));
      throw;
    }
  });
  return box;
}

bool MessageBoxPersistence::Delete(const MessageBoxPtr& box) {
  const std::string path = PathOf(box->Id);
  if (!_enabled || !Attempt("An error occurred deleteing MessageBox file " + path,
                            [&] { files::Delete(path); })) {
    return false;
  }
  _ids.erase(box->Id);
  // The minimum keeps the unsigned count from wrapping: if turning the store off has reset it to
  // 0, deleting a 50-byte box later takes away 0.
  if (std::exchange(box->Persisted, false))
    _bytesUsed -= std::min<uint64_t>(_bytesUsed, box->ZuraBytes.size());
  if (_bytesUsed < _maxStorageBytes && std::exchange(_storageFull, false)) OnPersistenceFull(false);
  Trace("Depersisting", *box);
  return true;
}

void MessageBoxPersistence::Clear() {
  if (!_enabled) return;
  const bool cleared =
      Attempt("An error occurred clearing the MessageBox directory " + _boxesDir, [&] {
        files::DeleteFolder(_boxesDir);
        files::CreateFolder(_boxesDir);
      });
  if (!cleared) return;
  _ids.clear();
  _bytesUsed = 0;
  if (std::exchange(_storageFull, false)) OnPersistenceFull(false);
}

// Turning off forgets the ids and the count, but leaves the files on disk.
void MessageBoxPersistence::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (enabled) return;
  _ids.clear();
  _bytesUsed = 0;
}

uint64_t MemoryMessageBoxPersistence::StorageBytesUsed() const {
  uint64_t bytes = 0;
  for (const auto& [id, box] : _boxes) bytes += box->ZuraBytes.size();
  return bytes;
}

bool MemoryMessageBoxPersistence::Store(const MessageBoxPtr& box) {
  if (!_enabled) return false;
  // The box is shared, not copied, and one with the same id is replaced. Persisted here means held
  // by this store, not written to disk.
  _boxes[box->Id] = box;
  return box->Persisted = true;
}

bool MemoryMessageBoxPersistence::Delete(const MessageBoxPtr& box) {
  if (!_enabled) return false;
  _boxes.erase(box->Id);
  box->Persisted = false;
  return true;
}

void MemoryMessageBoxPersistence::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (!enabled) Clear();
}

}  // namespace sdk::analytics
