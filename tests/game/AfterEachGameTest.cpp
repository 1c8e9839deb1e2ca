#include "game/startup/boot/Service.h"
#include "support/AfterEachTest.h"

namespace quillmoor {
namespace {

// The services are registered once for a game's whole run; each case is a run of its own.
const AfterEachTest kForgetTheServices([] { Service::ResetAll(); });

}  // namespace
}  // namespace quillmoor
