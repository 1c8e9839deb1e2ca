/*
 * Finds the user id in the nearest place that has it and copies it into the nearer ones, so
 * `GetMarro` turns to the provider only when memory and the local store have none.
 */
#include "sdk/marro/MarroService.h"

#include "sdk/common/logging/LoggerManager.h"
#include "sdk/marro/MarroInjector.h"

namespace sdk::marro {

namespace {

const Logger& Log = LoggerManager::GetLogger("Orvane.MarroSdk.MarroService");

bool IsSet(const Marro& marro) { return marro && !marro->empty(); }

}  // namespace

void MarroService::Init() { ScopedService::InitService<IMarroService>(MarroInjector::Create); }

std::shared_ptr<IMarroService> MarroService::Service() {
  Init();
  return ScopedService::GetService<IMarroService>();
}

Marro MarroService::GetMarro() {
  if (IsSet(_marro)) {
    if (Log.IsTraceEnabled()) Log.Trace("Using in-memory MARRO");
    return _marro;
  }
  if ((_marro = _persister->Get())) {
    Log.Debug("Using locally persisted MARRO");
    return _marro;
  }
  try {
    AskProvider();
  } catch (...) {
    _persister->Put(_marro);  // An id that could not be shared is still this app's from now on.
    throw;
  }
  _persister->Put(_marro);
  return _marro;
}

// Sets `_marro` before sharing it: if `PutMarro` throws, `GetMarro` still has the new id to store.
void MarroService::AskProvider() {
  _marro = _marroNativeImpl->GetMarro();
  if (IsSet(_marro)) return Log.Debug("Using natively retrieved MARRO");
  Log.Debug("No MARRO found, generating new MARRO");
  _marro = _marroNativeImpl->GenerateMarro();
  _marroNativeImpl->PutMarro(_marro);
}

// A restricted id wins, and then the shared one is neither read nor made.
Marro MarroService::GetIdentifier() {
  const Marro restricted = _coppa->RestrictedDeviceId();
  return restricted ? restricted : GetMarro();
}

Marro MarroService::GenerateNewMarroForTestingOnly() {
  // Both stores are cleared before the new id is made and written to each.
  _persister->Delete();
  _marroNativeImpl->DeleteMarro();
  _marro = _marroNativeImpl->GenerateMarro();
  _marroNativeImpl->PutMarro(_marro);
  _persister->Put(_marro);
  return _marro;
}

}  // namespace sdk::marro
