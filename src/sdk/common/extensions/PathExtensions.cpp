#include "sdk/common/extensions/PathExtensions.h"

#include "engine/text/Strings.h"
#include "platform/storage/Files.h"

namespace sdk {

namespace files = platform::files;

std::string ParentPath(const std::string& path) {
  return std::filesystem::path(path).parent_path().string();
}

std::string ToCanonicalPath(const std::string& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

bool EqualsPath(const std::string& path, const std::string& otherPath) {
  return engine::strings::EqualsIgnoreCase(ToCanonicalPath(path), ToCanonicalPath(otherPath));
}

bool TouchFile(const std::string& file) {
  try {
    if (!files::FolderExists(ParentPath(ToCanonicalPath(file)))) return false;
    if (!files::Exists(file)) files::Write(file, "");
    files::SetLastWrite(file, engine::DateTime::UtcNow());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool IsEmptyDirectory(const std::string& dir) {
  return files::List(dir).empty() && std::ranges::all_of(files::ListFolders(dir), IsEmptyDirectory);
}

void CopyDirectory(const std::string& dir, const std::string& dest, bool deep) {
  files::CreateFolder(dest);
  for (const std::string& file : files::List(dir)) {
    const std::string target = AddPath(dest, files::NameOf(file));
    if (files::Exists(target)) throw platform::IoError(target + " already exists");
    files::Copy(file, target);
  }
  if (!deep) return;
  for (const std::string& folder : files::ListFolders(dir))
    CopyDirectory(folder, AddPath(dest, files::NameOf(folder)));
}

bool TryDelete(const std::string& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  return !error;
}

}  // namespace sdk
