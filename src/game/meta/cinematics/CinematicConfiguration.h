#pragma once

#include "game/Game.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class ConversationCharacter;
class ConversationCharacterData;

/// What a cinematic plays: its timeline and the resources that the timeline finds by name. The
/// cinematic scripts make one per cinematic, named as the script names it ("<quest
/// uid>_Cinematic"); quest data name it, or hold one in place.
class CinematicConfiguration : public Asset {
  ENGINE_TYPE(CinematicConfiguration, Asset)

 public:
  Shared<TimelineAsset> timelineAsset;
  /// Templates of objects carrying a director set up by an `AssetReferencePlayableDirector`.
  std::vector<AssetReferenceGameObjectQuillmoor> dynamicPlayableDirectors;
  std::vector<AssetReferenceConversationCharacterData> charactersReferences;
  /// Other objects that the timeline finds by name, such as the objects to examine.
  std::vector<AssetReferenceGameObjectQuillmoor> genericGameObjects;
};

/// What a resource provider calls back as each resource of a configuration arrives.
struct CinematicResourceProviderActions {
  Action<Shared<ConversationCharacterData>, Ref<ConversationCharacter>>
      OnConversationCharacterLoaded;
  Action<Ref<PlayableDirector>> OnSubTimelineLoaded;
  Action<Ref<SceneObject>> OnGenericGameObjectLoaded;
};

/// Lends a cinematic the resources its configuration lists.
class ICinematicResourcesProvider {
 public:
  virtual ~ICinematicResourcesProvider() = default;

  /// Calls back each resource as it becomes available; ends once all have been delivered.
  virtual Task<> AcquireCinematicConfigurationAssets(
      Shared<CinematicConfiguration> configuration,
      std::shared_ptr<CinematicResourceProviderActions> actions) = 0;
  virtual void ReturnCinematicConfigurationAssets(Shared<CinematicConfiguration> configuration) = 0;
};

}  // namespace quillmoor
