#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

namespace platform {

/// A failed file operation; the message names the path and the cause.
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FileInfo {
  std::int64_t size = 0;
  engine::DateTime lastWrite;   ///< UTC
  engine::DateTime lastAccess;  ///< UTC
};

}  // namespace platform

/// Whole-file operations. Contents are bytes in a std::string. Failures throw IoError, except in
/// the functions that only ask and those named Try.
namespace platform::files {

enum class Access { Default, OwnerOnly };

bool Exists(const std::string& path);
bool FolderExists(const std::string& path);
std::optional<FileInfo> Info(const std::string& path);
/// Full paths in name order; empty when the folder is missing.
std::vector<std::string> List(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);

std::string Read(const std::string& path);
std::optional<std::string> TryRead(const std::string& path);
/// All or nothing: after a failure, a crash or a power cut the file holds its former contents or
/// the new ones. Creates missing folders, and stamps the file with the engine's wall clock.
void Write(const std::string& path, std::string_view contents, Access access = Access::Default);
/// Deletes what writes of processes that are gone left half done in `folder`.
void RemoveStalePartials(const std::string& folder);
/// Logs a warning and returns false on failure.
bool TryWrite(const std::string& path, std::string_view contents, Access access = Access::Default);
void Append(const std::string& path, std::string_view contents);
/// Both replace an existing target, all or nothing.
void Copy(const std::string& from, const std::string& to);
void Move(const std::string& from, const std::string& to);
void SetLastWrite(const std::string& path, engine::DateTime time);
void SetLastAccess(const std::string& path, engine::DateTime time);

void CreateFolder(const std::string& path);
/// Deleting what is not there succeeds.
void Delete(const std::string& path);
void DeleteFolder(const std::string& path);

std::string Join(std::string_view folder, std::string_view name);
/// The last component of a path.
std::string NameOf(std::string_view path);
/// Whether text from outside can name a file without leaving its folder: not empty, "." or "..",
/// and free of separators, colons and control bytes (NUL among them).
bool IsPlainName(std::string_view name);

}  // namespace platform::files
