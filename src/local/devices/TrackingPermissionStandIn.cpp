/*
 * Keeps the player's answer to the tracking question in a small JSON file and reads that file
 * again at each query, so no copy is held in memory. A request first looks at the stored status
 * and opens the sheet just when nothing has been decided. The sheet's answer is written to the
 * file and then passed to the caller.
 */
#include "engine/json/Json.h"
#include "engine/loop/FrameLoop.h"
#include "local/devices/StandInSheet.h"
#include "platform/attribution/TrackingPermission.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace local {
namespace {

namespace files = platform::files;
using Status = platform::TrackingPermission::Status;

std::string StateFile() { return files::Join(platform::Folders::Data(), "device/tracking.json"); }

/// The tracking permission on a desktop: the system's question as a sheet over the game, asked
/// once; the answer is kept in the data folder.
class TrackingPermissionStandIn final : public platform::TrackingPermission {
 public:
  Status Current() const override {
    const auto state = engine::Json::TryParse(files::TryRead(StateFile()).value_or(""));
    const int status = state && state->IsObject() ? (*state)["status"].IntOr(0) : 0;
    // A number outside 0 to 3, such as 7, counts as undecided instead of being cast to a status.
    return status >= 0 && status <= 3 ? static_cast<Status>(status) : Status::NotDetermined;
  }

  void Request(std::function<void(Status)> answer) override {
    const Status now = Current();
    if (now != Status::NotDetermined) {
      return engine::FrameLoop::Post([answer, now] { answer(now); });
    }
    StandInSheet::Show(
        "TrackingPermissionSheet",
        {.title = "Allow tracking?",
         .body = "Allow Quillmoor to track your activity across other "
                 "companies' apps and websites? It is used to show ads that suit you.",
         .accept = "Allow",
         .refuse = "Ask App Not to Track"},
        [answer](bool allowed) {
          const Status chosen = allowed ? Status::Authorized : Status::Denied;
          files::TryWrite(StateFile(),
                          engine::Json::Object({{"status", static_cast<int>(chosen)}}).Dump());
          // Comes after the write, so a callback that asks for the current status reads the new
          // file.
          answer(chosen);
        });
  }
};

[[maybe_unused]] const bool kRegistered =
    platform::TrackingPermission::Register<TrackingPermissionStandIn>();

}  // namespace
}  // namespace local
