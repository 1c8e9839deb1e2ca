/*
 * Keeps secrets as Base64 strings in one JSON object on disk. Nothing stays in memory between
 * calls: Get, Set and Delete read the file anew, and a change writes the whole of it back.
 */
#include "platform/storage/KeyStore.h"

#include "platform/crypto/Encoding.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/JsonFile.h"

namespace platform {
namespace {

using engine::Json;

std::string StorePath() { return files::Join(Folders::Data(), "keystore.json"); }

bool Store(const Json& secrets) {
  return files::TryWrite(StorePath(), secrets.Dump(2), files::Access::OwnerOnly);
}

}  // namespace

std::optional<std::string> KeyStore::Get(std::string_view name) {
  const Json stored = ReadJsonObject(StorePath())[name];
  return stored.IsString() ? FromBase64(stored.AsString()) : std::nullopt;
}

bool KeyStore::Set(std::string_view name, std::string_view secret) {
  // Base64 only lets a secret hold any bytes; the file's permissions are what protects it.
  return Store(ReadJsonObject(StorePath()).Set(name, ToBase64(secret)));
}

bool KeyStore::Delete(std::string_view name) {
  Json secrets = ReadJsonObject(StorePath());
  // A name that is not there counts as deleted, without a write.
  return !secrets.Remove(name) || Store(secrets);
}

// Overwrites the file without reading it first.
bool KeyStore::DeleteAll() { return Store(Json::Object()); }

}  // namespace platform
