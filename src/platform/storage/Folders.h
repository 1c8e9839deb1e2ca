#pragma once

#include <string>

namespace platform {

/// Where the app keeps its files. The paths are absolute, exist, and have no trailing slash.
class Folders {
 public:
  /// The setting "data.dir" (`--data-dir`), or "quillmoor" in the XDG data folder.
  static std::string Data();
  /// "cache" under "data.dir", or "quillmoor" in the XDG cache folder.
  static std::string Cache();
};

/// A new empty folder that is deleted, with its contents, at the end of its scope.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace platform
