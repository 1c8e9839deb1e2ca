/*
 * Makes the LegacyConfiguration service available during start-up. Perform makes sure a file
 * exists, reads it, parses it and registers the result before it reports completion. If the JSON
 * is invalid, the shipped text takes its place in memory, while the file stays as it was.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/config/legacy/LegacyConfiguration.h"
#include "game/save/file/ExternalDataController.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/init/InitAction.h"
#include "platform/diagnostics/CrashReporter.h"
#include "platform/storage/Files.h"

namespace quillmoor {

/// Reads "Configuration.json", which it copies from the shipped text on the first start.
class InitActionLegacyConfiguration : public InitAction {
  ENGINE_TYPE(InitActionLegacyConfiguration, InitAction)

 public:
  Routine Perform() override;

 private:
  static std::string ShippedText() {
    return Assets::Get<TextAsset>(QuillmoorConstants::RESOURCES_CONFIGURATION_FILE)->text;
  }

  static LegacyConfigurationData ParseOrShipped(const std::string& text) {
    try {
      return LegacyConfigurationData::Parse(text);
    } catch (const JsonError& error) {
      Log::Warning("Using the shipped configuration: {}", error.what());
      platform::CrashReporter::RecordException(error.what());
      // Parsed without a further fallback, so an error in the shipped text itself leaves Perform
      // as an exception.
      return LegacyConfigurationData::Parse(ShippedText());
    }
  }
};

ENGINE_DESCRIBE(InitActionLegacyConfiguration) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionLegacyConfiguration");
}

Routine InitActionLegacyConfiguration::Perform() {
  const std::string folder = QuillmoorConstants::JSON_PERSISTENT_FULL_PATH();
  const std::string name = QuillmoorConstants::CONFIGURATION_FILENAME;
  // An existing file is kept, so a changed shipped text does not reach players who already have a
  // readable one.
  if (!platform::files::Exists(folder + name))
    ExternalDataController::SaveDataInPath(folder, name, ShippedText(), true);
  const std::string text = ExternalDataController::LoadDataInPath(folder, name, true);
  // Registered before OnComplete, so that whatever waits for this action can already get the
  // service.
  Service::Set<LegacyConfiguration>(MakeShared<LegacyConfiguration>(ParseOrShipped(text)));
  OnComplete();
  // Nothing is awaited here; this statement is what makes the function a coroutine.
  co_return;
}

}  // namespace quillmoor
