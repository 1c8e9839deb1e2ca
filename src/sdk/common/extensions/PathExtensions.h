#pragma once

#include <filesystem>
#include <string>

namespace sdk {

/// Joins path parts; a rooted part starts the path over.
template <class... Parts>
std::string AddPath(const std::string& root, const Parts&... parts) {
  return (std::filesystem::path(root) / ... / parts).string();
}

std::string ParentPath(const std::string& path);
std::string ToCanonicalPath(const std::string& path);
/// Compares absolute forms, ignoring case.
bool EqualsPath(const std::string& path, const std::string& otherPath);

/// Stamps the file as written now, creating it empty if need be. False when that fails.
bool TouchFile(const std::string& file);
/// Whether there is no file in the folder at any depth.
bool IsEmptyDirectory(const std::string& dir);
/// Fails at the first file that already exists. Without `deep`, subfolders are left out.
void CopyDirectory(const std::string& dir, const std::string& dest, bool deep = true);
/// Deletes a file or a whole folder, for clean-ups whose failure does not matter.
bool TryDelete(const std::string& path);

}  // namespace sdk
