// A level document as the level loader takes it: read, its templates loaded, its boards built.

#include "engine/json/Json.h"
#include "engine/loop/FrameLoop.h"
#include "fuzz/support/Fuzzing.h"
#include "game/match3/levels/document/LevelInfo.h"

namespace quillmoor {
namespace {

// Steps frames on this thread until the task is done, at most 600 of them, which is ten seconds at
// sixty frames a second.
void StepUntilDone(const Task<TemplateMap>& task) {
  for (int frame = 0; frame < 600 && !task.IsDone(); ++frame) FrameLoop::Step();
  fuzz::Require(task.IsDone(), "The level's templates did not load within ten seconds");
}

void BuildLevel(std::string_view text) {
  const fuzz::LogWatch watch({"cannot be built"});
  Shared<LevelInfo> level;
  // Only a JsonError counts as a proper refusal, and its message is checked too. Any other
  // standard exception fails the run, since level would still be null below.
  try {
    level = LevelInfo::CreateLevelFromString(text);
  } catch (const JsonError& error) {
    return fuzz::RequireClear(error, "The level document");
  } catch (const std::exception& error) {
    fuzz::Fail(std::string("A level document was refused with no JsonError: ") + error.what());
  }
  const Task<TemplateMap> templates = level->GetRequiredPrefabsAsync();
  StepUntilDone(templates);
  // A null result is accepted here. A built level is destroyed at once, before the last frame
  // step, so that it does not stay for the next input.
  if (const Ref<SceneObject> built = level->ToGameObject("Level", templates.Result()))
    DestroyImmediate(built);
  FrameLoop::Step();
}

}  // namespace
}  // namespace quillmoor

QUILLMOOR_FUZZ_TARGET(LevelDocument, quillmoor::BuildLevel)
