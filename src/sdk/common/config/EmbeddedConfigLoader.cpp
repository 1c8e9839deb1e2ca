#include "sdk/common/config/EmbeddedConfigLoader.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "platform/storage/Files.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/json/JsonExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::config {

namespace {

const Logger& Log = LoggerManager::GetLogger("Orvane.ConfigSdk.EngineEmbeddedConfigLoader");

Json Parse(const std::string& text, const std::string& name,
           const IEmbeddedConfigLoader::Check& check) {
  try {
    Json contents = ParseJsonText(text);
    if (!contents.IsNull()) check(contents);
    return contents;
  } catch (const std::exception& error) {
    Log.Error("The embedded config JSON for root " + name + " failed to parse: " + error.what());
    return {};
  }
}

}  // namespace

Json EngineEmbeddedConfigLoader::Load(const std::string& root, const Check& check) const {
  const std::string assetPath = _path.empty() ? root : _path + "/" + root;
  const auto resource = engine::Assets::Find<engine::TextAsset>(assetPath);
  Log.Debug((resource ? "Found embedded root " : "No embedded root ") + assetPath + " found.");
  return resource ? Parse(resource->text, assetPath, check) : Json();
}

Json TestEmbeddedConfigLoader::Load(const std::string& root, const Check& check) const {
  return Parse(platform::files::TryRead(AddPath(_path, root + ".json")).value_or(""), root, check);
}

}  // namespace sdk::config
