/*
 * Lays a JSON text resource over the defaults set in code, and runs the save sequence between its
 * two events.
 */
#include "sdk/common/settings/AbstractPrefs.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"

namespace sdk {

Json OrvanePrefs::Get(const std::string& key) {
  const auto resource =
      engine::Assets::Find<engine::TextAsset>(std::string(ResourceFolder) + "/" + key);
  return resource ? ParseJsonText(resource->text) : Json();
}

Json OrvanePrefs::Root(const std::string&) { return Json(); }

void AbstractPrefs::Load() {
  SetDefaults();
  Populate(OrvanePrefs::Get(_prefsKey), *this);
}

void AbstractPrefs::Save() {
  std::exception_ptr failure;
  try {
    PreSave();
    // Load may call Save again, as the common preferences do; the flag makes that inner call skip
    // DoSave and Load, which ends the recursion.
    if (!std::exchange(_inSave, true) && Validate()) {
      DoSave();
      Load();
    }
  } catch (...) {
    failure = std::current_exception();
  }
  _inSave = false;
  PostSave();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace sdk
