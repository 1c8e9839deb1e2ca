// The phone's app store, scripted: its next answers, the player's answer on its payment sheet, a
// forged receipt and a payment that arrives later.
#include "apps/harness/script/Verb.h"
#include "engine/reflect/Enum.h"
#include "local/devices/billing/Billing.h"

namespace harness {
namespace {

namespace billing = local::billing;

// Takes one argument and turns it into a value of Enum. A word that matches none throws a
// UsageError that lists the names it could have been, to which Perform adds the script's line and
// the verb's usage.
template <class Enum>
Enum Named(Arguments& arguments, std::string_view what) {
  const std::string name = arguments.Take(what);
  if (const auto value = engine::ParseEnum<Enum>(name, true)) return *value;
  std::string known;
  // Each name brings its own leading space, which is why the message has none after "one of".
  for (const Enum value : engine::EnumValues<Enum>()) known += " " + engine::EnumName(value);
  throw UsageError(fmt::format("{} \"{}\" is not one of{}", what, name, known));
}

void Fail(ScriptRun&, Arguments& arguments) {
  const auto request = Named<billing::Request>(arguments, "REQUEST");
  const auto reason = Named<billing::Failure>(arguments, "REASON");
  // The cast drops a fraction, so 2.7 plans two failures.
  const int times = static_cast<int>(arguments.TakeNumberOption("--times", 1));
  billing::PlanFailure(request, reason, times);
}

void Answer(ScriptRun&, Arguments& arguments) {
  const std::string answer = arguments.Take("ANSWER");
  // Handled before the enum is parsed, because it names no answer: it clears the automatic one.
  if (answer == "ask") return billing::SetAutoAnswer(std::nullopt);
  // The word has already been taken off the line, so it is wrapped in new arguments for Named to
  // take again.
  Arguments again({answer});
  billing::SetAutoAnswer(Named<billing::Answer>(again, "ANSWER"));
}

void Forge(ScriptRun&, Arguments&) { billing::ForgeNextReceipt(); }

void Settle(ScriptRun& run, Arguments& arguments) {
  const std::string product = arguments.TakeOption("--product").value_or("");
  // With no payment to settle the script stops here, rather than playing on as if one had arrived.
  if (!billing::Settle(product)) throw UsageError("No purchase is waiting for its payment");
  run.game.Step();
}

const Registered<Verb> kVerbs[] = {
    {{"store-fail", "Initialize|Purchase|Consume REASON [--times N]",
      "The app store's next answers of that kind fail: UserCancelled, NetworkError, LoginError, "
      "...",
      Fail}},
    {{"store-answer", "Pay|Cancel|Decline|PayLater|ask",
      "Answers the app store's payment sheet from now on; ask shows it again.", Answer}},
    {{"store-forge", "", "The next receipt is signed with a key that is not the merchant's.",
      Forge}},
    {{"store-settle", "[--product ID]", "Pays the purchases that wait for their payment.", Settle}},
};

}  // namespace
}  // namespace harness
