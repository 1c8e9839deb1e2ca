#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

/// A download of the content that some labels need. Awaiting it tells whether it succeeded.
struct Download {
  int64_t totalBytes = 0;
  int64_t receivedBytes = 0;
  std::string error;
  TaskSource<bool> outcome;

  bool IsDone() const { return outcome.IsDone(); }
  bool Failed() const { return IsDone() && !outcome.AsTask().Result(); }
  float PercentComplete() const;
  Task<bool> AsTask() const { return outcome.AsTask(); }
};

/// Where labelled content that is not on the device yet comes from.
class ContentHost {
 public:
  virtual ~ContentHost() = default;

  /// The bytes still to fetch for the label; 0 when it is here.
  virtual int64_t PendingBytes(const std::string& label) = 0;
  /// Fetches the labels, keeps `download` up to date and sets its outcome in a later frame.
  virtual void Fetch(std::vector<std::string> labels, Shared<Download> download) = 0;
  virtual void ClearCache() = 0;
};

/// Downloads by label. Without a host everything is already here.
class Downloads {
 public:
  static void SetHost(Shared<ContentHost> host);

  static int64_t PendingBytes(const std::vector<std::string>& labels);
  /// The same, answered in the next frame.
  static Task<int64_t> PendingBytesAsync(std::vector<std::string> labels);
  /// Never finishes inside the call.
  static Shared<Download> Start(std::vector<std::string> labels);
  static void ClearCache();
};

}  // namespace engine
