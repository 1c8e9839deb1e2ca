/*
 * Carries the user id to and from the phone's Java provider as JSON values, and makes new ids from
 * GUIDs.
 */
#include "sdk/marro/MarroNative.h"

#include "engine/system/Guid.h"
#include "engine/text/Strings.h"
#include "platform/device/NativeBridge.h"

namespace sdk::marro {

Marro AbstractMarroNative::GenerateMarro() { return engine::Guid::NewGuid().ToString(); }

MarroAndroid::MarroAndroid() : _marroObj(platform::NativeBridge::Create(JavaClass)) {}

Marro MarroAndroid::GetMarro() {
  const engine::Json marro = _marroObj->Call("getMarro");
  return marro.IsNull() ? Marro() : marro.AsString();
}

void MarroAndroid::PutMarro(const Marro& marro) {
  // None travels as a JSON null, which is what `DeleteMarro` sends.
  _marroObj->Call("putMarro", {marro ? engine::Json(*marro) : engine::Json()});
}

Marro MarroAndroid::GenerateMarro() {
  // The base always gives a value, so it can be dereferenced unchecked.
  return engine::strings::ToUpper(*AbstractMarroNative::GenerateMarro());
}

}  // namespace sdk::marro
