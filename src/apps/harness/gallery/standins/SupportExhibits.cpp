// The support desk's screens, which its stand-in draws over the game: the help centre, a
// conversation, and the question that confirms an account's deletion.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Player.h"
#include "game/services/support/IHelpShift.h"
#include "game/startup/boot/Service.h"

namespace harness {
namespace {

using namespace quillmoor;

std::vector<std::string> ListScreens() { return {"Help", "Conversation", "Deletion"}; }

void ShowScreen(apps::HeadlessGame& game, const std::string& item) {
  ReachBackdrop(game, Backdrop::village);
  game.StepSeconds(2);
  game.OpenDisplay();
  const auto desk = Service::Get<IHelpShift>();
  if (item == "Help") {
    desk->ShowHelp();
  } else if (item == "Conversation") {
    desk->ShowConversation("My lives did not refill overnight.");
  } else {
    desk->CreateAccountDeletionTicket("Please delete my account.");
    game.StepSeconds(1);
    apps::Player(game).Tap("Send");
  }
  game.StepSeconds(2);
}

const Registered<Exhibit> kSupport({"support", ListScreens, ShowScreen});

}  // namespace
}  // namespace harness
