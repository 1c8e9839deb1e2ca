/*
 * Reads a JSON object from disk and gives an object back whatever state the file is in.
 */
#include "platform/storage/JsonFile.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "platform/storage/Files.h"

namespace platform {

engine::Json ReadJsonObject(const std::string& path) {
  if (!files::Exists(path)) return engine::Json::Object();
  const auto contents = engine::Json::TryParse(files::TryRead(path).value_or(""));
  if (contents && contents->IsObject()) return *contents;

  engine::Log::Warning("{} cannot be read; starting it afresh", path);
  // On POSIX, rename replaces an earlier ".damaged" file, so the latest copy is kept.
  std::rename(path.c_str(), (path + ".damaged").c_str());
  return engine::Json::Object();
}

}  // namespace platform
