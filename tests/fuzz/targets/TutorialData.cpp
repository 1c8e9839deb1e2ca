// A tutorial as content describes it: its steps, their setup actions and requirements, read into
// their classes and run by the game's own tutorial system for a few seconds. It runs out of a
// level, as the tutorials of the village and the windows do; the steps of a level's tutorials
// work on a board that is not built here, so its corpus holds none of them.

#include "game/tutorials/core/TutorialData.h"
#include "engine/json/Json.h"
#include "engine/loop/FrameLoop.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/TutorialInput.h"

namespace quillmoor {
namespace {

constexpr char kName[] = "Tutorial_Fuzzed";

void RunTutorial(std::string_view input) {
  // Out of its level or window, a step has nothing to work on; the tutorial system says so, in
  // an error that names the tutorial, and stops it.
  const fuzz::LogWatch watch({kName, "utorial", "needs its configuration and a level"});
  const std::optional<Json> document = Json::TryParse(input);
  if (!document || !(document->IsArray() || document->IsObject())) return;
  const auto tutorial = fuzz::ReadTutorial(*document, kName);
  if (!tutorial) return;

  fuzz::TutorialRun run(tutorial, MakeShared<TutorialDependencies>());
  for (int frame = 0; frame < 120 && run.system->HasActiveTutorial(); ++frame) FrameLoop::Step();
  fuzz::Require(run.ended <= 1, "A tutorial ended more than once");
  fuzz::Require(run.system->HasActiveTutorial() || run.ended == 1,
                "A tutorial stopped without being reported complete or aborted");
  DestroyImmediate(run.object);
  FrameLoop::Step();
}

}  // namespace
}  // namespace quillmoor

QUILLMOOR_FUZZ_TARGET(TutorialData, quillmoor::RunTutorial)
