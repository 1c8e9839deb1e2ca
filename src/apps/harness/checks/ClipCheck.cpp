// Finds clips that animate a child or a property that their template lacks.

#include "apps/harness/Registered.h"
#include "apps/harness/checks/ContentCheck.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Pose.h"
#include "engine/assets/Catalogue.h"
#include "engine/scene/SceneObject.h"

namespace harness {
namespace {

using namespace engine;

// Binds the clips of each animator in a template, inactive children included, to a pose built on
// that animator's own object. No result is read here, so a fault counts only if loading or binding
// logs it. Entries that do not load as a scene object are skipped.
void BindClips() {
  for (const CatalogueEntry* entry : Catalogue::All()) {
    if (entry->kind != EntryKind::Template) continue;
    const Shared<SceneObject> root = Catalogue::Load(*entry).As<SceneObject>();
    if (!root) continue;
    for (const auto& animator : root->GetComponentsInChildren<Animator>(Inactive::Include)) {
      Pose pose(animator->sceneObject);
      for (const Shared<AnimationClip>& clip : animator->AnimationClips()) pose.Bind(clip);
    }
  }
}

const Registered<ContentCheck> kClips({"clips", BindClips});

}  // namespace
}  // namespace harness
