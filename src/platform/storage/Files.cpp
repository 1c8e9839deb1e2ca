/*
 * Wraps POSIX calls and std::filesystem into whole-file operations that turn failures into
 * IoError. A write goes to a partial file beside its target, is flushed, and then takes the
 * target's name in one rename, so readers see the old contents or the new. Partial names carry the
 * writer's process id; listing skips them, and the cleanup uses the id to tell leftovers from
 * writes under way. Copying, and moving between file systems, go through the same write.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>

#include "engine/core/Log.h"

namespace platform::files {
namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using engine::TimeSpan;

/// Marks a file that is still being written, or was when its process died.
constexpr std::string_view kPartialSuffix = ".partial";
constexpr int kNanosecondsPerTick = 100;
// Tells utimensat to leave this one of the two times as it is.
constexpr timespec kUnchanged = {.tv_nsec = UTIME_OMIT};

// The default `error` is read at the call, before the formatting here can change errno.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
  throw IoError(
      fmt::format("Cannot {} {}: {}", action, path, std::generic_category().message(error)));
}

/// An open file that closes itself.
class OpenFile {
 public:
  OpenFile(const std::string& path, int flags, mode_t mode = 0)
      : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {
    // A constructor that throws runs no destructor, so the invalid descriptor is never closed.
    if (_descriptor < 0) Fail("open", path);
  }
  // A copy would close the same descriptor a second time.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(_descriptor); }

  std::string ReadAll() const {
    std::string contents;
    std::array<char, 1 << 16> buffer;
    // Zero means the end of the file. A read interrupted by a signal gives -1, which keeps the
    // loop going for another try.
    while (const ssize_t count = read(_descriptor, buffer.data(), buffer.size())) {
      if (count < 0 && errno != EINTR) Fail("read", _path);
      if (count > 0) contents.append(buffer.data(), count);
    }
    return contents;
  }
  void WriteAll(std::string_view contents) const {
    while (!contents.empty()) {
      // One call may take only part of the bytes: if 4 of 10 are written, the next round offers
      // the other 6.
      const ssize_t count = write(_descriptor, contents.data(), contents.size());
      if (count < 0 && errno != EINTR) Fail("write", _path);
      if (count > 0) contents.remove_prefix(count);
    }
  }
  void Flush() const {
    if (fdatasync(_descriptor) != 0) Fail("write", _path);
  }

 private:
  std::string _path;
  int _descriptor;
};

DateTime ToDateTime(const timespec& time) {
  return DateTime::FromUnixSeconds(time.tv_sec).AddTicks(time.tv_nsec / kNanosecondsPerTick);
}

// Only the part of a second goes into the nanoseconds: 2,500,000 ticks past the second become
// 250,000,000.
timespec ToTimespec(DateTime time) {
  return {time.ToUnixSeconds(), time.Ticks() % TimeSpan::TicksPerSecond * kNanosecondsPerTick};
}

// Reports failure instead of throwing: Write and Append carry on without the stamp, while the two
// setters throw.
bool SetTimes(const std::string& path, timespec lastAccess, timespec lastWrite) {
  const std::array times = {lastAccess, lastWrite};
  return utimensat(AT_FDCWD, path.c_str(), times.data(), 0) == 0;
}

/// Makes a rename in the folder of `path` survive a power cut.
void SyncFolderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  const int folder =
      open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already happened by now, so trouble with the folder is not reported.
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

/// The process id in the name of a partial file "NAME.PID-SERIAL.partial", or 0.
pid_t WriterOf(std::string_view name) {
  // The name must end in the suffix. "save.json.4321-7.partial" loses it, and the digits between
  // the last dot before the dash and the dash give 4321.
  name.remove_suffix(kPartialSuffix.size());
  const std::size_t dash = name.rfind('-');
  const std::size_t dot = name.rfind('.', dash);
  if (dash == std::string_view::npos || dot == std::string_view::npos) return 0;
  pid_t pid = 0;
  for (const char digit : name.substr(dot + 1, dash - dot - 1)) {
    // Checked before multiplying: the largest value let through is 100,000,000, which grows to at
    // most 1,000,000,009 and still fits 32 bits.
    if (digit < '0' || digit > '9' || pid > 1'000'000'000 / 10) return 0;
    pid = pid * 10 + (digit - '0');
  }
  return pid;
}

void CreateParent(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) CreateFolder(parent);
}

// A folder that cannot be opened gives an empty list. Links count as what they point to, and
// sorting is needed because directories come in no fixed order.
std::vector<std::string> ListOfType(const std::string& folder, fs::file_type type) {
  std::vector<std::string> paths;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    const bool isPartial = entry.path().native().ends_with(kPartialSuffix);
    if (!isPartial && entry.status(ignored).type() == type) paths.push_back(entry.path());
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool FolderExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

// Any kind of entry is described, folders included.
std::optional<FileInfo> Info(const std::string& path) {
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileInfo{status.st_size, ToDateTime(status.st_mtim), ToDateTime(status.st_atim)};
}

std::vector<std::string> List(const std::string& folder) {
  return ListOfType(folder, fs::file_type::regular);
}

std::vector<std::string> ListFolders(const std::string& folder) {
  return ListOfType(folder, fs::file_type::directory);
}

std::string Read(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

std::optional<std::string> TryRead(const std::string& path) {
  try {
    return Read(path);
  } catch (const IoError&) {
    return std::nullopt;
  }
}

void Write(const std::string& path, std::string_view contents, Access access) {
  static std::atomic<int> serial = 0;
  CreateParent(path);
  // The process id keeps processes apart and the serial keeps threads apart. Lying in the target's
  // own folder lets the rename stay within one file system.
  const std::string partial = fmt::format("{}.{}-{}{}", path, getpid(), ++serial, kPartialSuffix);
  unlink(partial.c_str());  // A dead process with our id may have left one.
  try {
    // The mode belongs to the new file, so replacing a file does not carry over its former
    // permissions.
    const OpenFile file(partial, O_WRONLY | O_CREAT | O_EXCL,
                        access == Access::OwnerOnly ? 0600 : 0666);
    file.WriteAll(contents);
    // The bytes must reach the disk before the rename; otherwise a power cut could leave the
    // target's name on incomplete contents.
    file.Flush();
    // Stamped before the rename, so the file never appears under its final name with another time.
    const timespec now = ToTimespec(DateTime::UtcNow());
    SetTimes(partial, now, now);
    if (rename(partial.c_str(), path.c_str()) != 0) Fail("replace", path);
    SyncFolderOf(path);
  } catch (const IoError&) {
    unlink(partial.c_str());
    throw;
  }
}

void RemoveStalePartials(const std::string& folder) {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    const std::string name = entry.path().filename();
    if (!name.ends_with(kPartialSuffix)) continue;
    // Signal 0 only asks whether the process exists, and EPERM means it does, under another user.
    // An id of 0 must not reach kill, where it means the whole process group; such files are
    // deleted.
    const pid_t writer = WriterOf(name);
    // A process that still runs may be writing it; so may this one, on another thread.
    if (writer == getpid() || (writer > 0 && (kill(writer, 0) == 0 || errno == EPERM))) continue;
    unlink(entry.path().c_str());
  }
}

bool TryWrite(const std::string& path, std::string_view contents, Access access) {
  try {
    Write(path, contents, access);
    return true;
  } catch (const IoError& error) {
    engine::Log::Warning(error.what());
    return false;
  }
}

// Grows the file in place, without a partial file or a flush, so the promise of Write does not
// extend to it. The stamp comes last because writing sets the time itself.
void Append(const std::string& path, std::string_view contents) {
  CreateParent(path);
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND, 0666).WriteAll(contents);
  SetTimes(path, kUnchanged, ToTimespec(DateTime::UtcNow()));
}

void Copy(const std::string& from, const std::string& to) { Write(to, Read(from)); }

void Move(const std::string& from, const std::string& to) {
  CreateParent(to);
  if (rename(from.c_str(), to.c_str()) == 0) return;
  // A rename cannot cross file systems. The source is then deleted only once the copy is complete,
  // and the copy gets a new time stamp.
  if (errno != EXDEV) Fail("move", from);
  Copy(from, to);
  Delete(from);
}

void SetLastWrite(const std::string& path, DateTime time) {
  if (!SetTimes(path, kUnchanged, ToTimespec(time))) Fail("stamp", path);
}

void SetLastAccess(const std::string& path, DateTime time) {
  if (!SetTimes(path, ToTimespec(time), kUnchanged)) Fail("stamp", path);
}

void CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // The library reports through `error`, so its value is passed on in place of errno.
  if (error) Fail("create the folder", path, error.value());
}

void Delete(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void DeleteFolder(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  if (error) Fail("delete", path, error.value());
}

// "a" and "b" give "a/b", as do "a/" and "b"; an empty folder gives plain "b", not "/b".
std::string Join(std::string_view folder, std::string_view name) {
  const bool hasSeparator = folder.empty() || folder.ends_with('/') || name.starts_with('/');
  return fmt::format("{}{}{}", folder, hasSeparator ? "" : "/", name);
}

// A path that ends in "/" gives an empty name.
std::string NameOf(std::string_view path) { return fs::path(path).filename(); }

bool IsPlainName(std::string_view name) {
  // A colon would let "C:name" or "file:name" stand for a drive or a scheme.
  const auto isUnsafe = [](unsigned char byte) {
    return byte < ' ' || byte == '/' || byte == '\\' || byte == ':';
  };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isUnsafe);
}

}  // namespace platform::files
