/*
 * Measures disk space, and finds out by experiment whether reads update access times. The probe
 * writes a file, notes its access time, and lets a delayed job read it and compare; the future is
 * kept for later callers.
 */
#include "sdk/common/device/Storage.h"

#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "sdk/common/executor/ExecutorExtensions.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {

namespace files = platform::files;

const Logger& Log = LoggerManager::GetLogger("Orvane.CommonSdk.Platform.Storage");

// The pause separates the write from the read, so that an updated access time can differ from the
// one noted.
constexpr int kAccessTimeProbeMs = 1500;

/// The space on the drive of the nearest folder that exists.
std::filesystem::space_info MainDrive(std::string path) {
  // Climbs from the path to its parents, since a folder not yet created has no space to report:
  // with /data/a/b missing, /data/a is asked next.
  for (path = ToCanonicalPath(path);; path = ParentPath(path)) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(path, error);
    if (!error) return space;
    // A path that is its own parent is the top; without this test the loop would not end.
    if (path == ParentPath(path)) break;
  }
  Log.Error("Error fetching filesystem size");
  // The figures are zero here, so Total() and Free() report 0.
  return {};
}

}  // namespace

int64_t Storage::Total() const { return static_cast<int64_t>(MainDrive(_dataPath).capacity); }

int64_t Storage::Free() const { return static_cast<int64_t>(MainDrive(_dataPath).free); }

IFuture<bool> Storage::AccessTimeSupport() {
  // A pending or successful probe is shared; one that failed is run again.
  if (_accessTimeFuture && !_accessTimeFuture.Exception()) return _accessTimeFuture;
  try {
    files::CreateFolder(_dataPath);
  } catch (const std::exception& error) {
    Log.Error(Error::Current(), "Error creating directory " + _dataPath + ": " + error.what());
    // Not stored, so the next call tries again.
    return CompletedFuture(*_executor, false);
  }

  const std::string probe = AddPath(_dataPath, engine::Guid::NewGuid().ToString());
  files::Write(probe, "delete me");
  const engine::DateTime before = files::Info(probe).value().lastAccess;
  return _accessTimeFuture = _executor->Execute(kAccessTimeProbeMs, [probe, before] {
    files::Read(probe);
    const bool updated = files::Info(probe).value().lastAccess != before;
    files::Delete(probe);
    return updated;
  });
}

// Replaces only the figures; the access-time probe is inherited.
int64_t EngineStorage::Total() const { return platform::Device::Profile().storageTotalBytes; }

int64_t EngineStorage::Free() const { return platform::Device::Profile().storageFreeBytes; }

}  // namespace sdk
