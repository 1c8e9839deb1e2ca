#pragma once

#include <string_view>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "fuzz/support/CatalogueInput.h"
#include "game/tutorials/core/TutorialData.h"
#include "game/tutorials/core/TutorialSystem.h"

/// What the tutorial targets share: the input read as a tutorial of the content, and the game's
/// own tutorial system running it.
namespace fuzz {

/// The document read as the tutorial `name`: a list is its steps, an object's members become
/// those of its entry. Null when content refuses it, with an error that says why.
inline engine::Shared<quillmoor::TutorialData> ReadTutorial(const engine::Json& document,
                                                            std::string_view name) {
  engine::Json entry = AsCatalogueEntry(document.IsArray() ? engine::Json::Object() : document,
                                        name, "TutorialData");
  if (document.IsArray()) entry.Set("tutorialSteps", document);
  return LoadCatalogueEntry<quillmoor::TutorialData>(entry, "tutorial.json", "The tutorial");
}

/// A tutorial system of the game's own prefab, started on a tutorial, counting each time it says
/// the tutorial ended, complete or aborted. Destroying the system is left to the target.
class TutorialRun {
 public:
  TutorialRun(engine::Shared<quillmoor::TutorialData> tutorial,
              engine::Shared<quillmoor::TutorialDependencies> dependencies)
      : object(engine::Instantiate(Prefab())),
        system(object->GetComponent<quillmoor::TutorialSystem>()) {
    system->TutorialComplete.Add(system,
                                 [this](engine::Ref<quillmoor::TutorialSystem>) { ++ended; });
    system->AbortTutorial.Add(system, [this](engine::Ref<quillmoor::TutorialSystem>) { ++ended; });
    system->Run(std::move(tutorial), std::move(dependencies));
  }
  TutorialRun(const TutorialRun&) = delete;
  TutorialRun& operator=(const TutorialRun&) = delete;

  const engine::Ref<engine::SceneObject> object;
  const engine::Ref<quillmoor::TutorialSystem> system;
  int ended = 0;

 private:
  /// Asked for each run: a game shut down after its run takes its objects with it.
  static engine::Ref<engine::SceneObject> Prefab() {
    return engine::Assets::Get<engine::SceneObject>("TutorialSystem");
  }
};

}  // namespace fuzz
