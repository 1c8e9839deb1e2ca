/*
 * Does the file work behind `Save` and `Load`, splitting each path to tell built-in text
 * resources, which are read by name through the asset system, from ordinary files.
 */
#include "game/match3/characters/templates/DataStore.h"

#include "engine/assets/Assets.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace quillmoor {
namespace {

struct PathParts {
  std::string folder, stem, extension;
};

// "a/b/c.json" gives folder "a/b", stem "c" and extension ".json". A name such as ".cfg" is all
// stem, since a leading dot starts no extension.
PathParts Split(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  PathParts parts;
  parts.folder = slash == std::string::npos ? "" : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  parts.stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  parts.extension = dot == std::string::npos || dot == 0 ? "" : name.substr(dot);
  return parts;
}

}  // namespace

std::string DataStore::persistentDataPath() { return platform::Folders::Data(); }

void DataStore::WriteText(const std::string& text, const std::string& path) {
  const PathParts parts = Split(path);
  std::string target = path;
  // A resource's extension is replaced: foo.json in that folder is written as foo.txt, and
  // `ReadText` looks it up as "foo". A subfolder does not match and counts as an ordinary path.
  if (parts.folder == resourcesPath) target = parts.folder + "/" + parts.stem + ".txt";
  if (!parts.folder.empty() && !platform::files::FolderExists(parts.folder + "/"))
    platform::files::CreateFolder(parts.folder + "/");
  platform::files::Write(target, text);
}

std::optional<std::string> DataStore::ReadText(const std::string& path) {
  const PathParts parts = Split(path);
  if (parts.folder == resourcesPath) {
    const auto resource = engine::Assets::Find<engine::TextAsset>(parts.stem);
    if (!resource) return std::nullopt;
    return resource->text;
  }
  if (!platform::files::Exists(path)) return std::nullopt;
  return platform::files::Read(path);
}

}  // namespace quillmoor
