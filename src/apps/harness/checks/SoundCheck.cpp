// A missing audio key is silent in play, so the content check looks for them in templates and
// assets.

#include <regex>

#include "apps/harness/checks/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Type.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/Game.h"
#include "game/audio/triggers/QuillmoorAudioTrack.h"

namespace harness {
namespace {

using namespace engine;

/// Text fields hold audio keys when their names speak of sound, and not of something else's name.
bool HoldsAudioKeys(const std::string& fieldName) {
  static const std::regex sound("audio|sfx|sound|music|foley", std::regex::icase);
  static const std::regex other("(Name|Trigger|Param|Parameter|Text|FoleyKeys)$");
  static std::map<std::string, bool> answers;
  const auto [answer, isNew] = answers.try_emplace(fieldName);
  if (isNew) {
    answer->second = std::regex_search(fieldName, sound) && !std::regex_search(fieldName, other);
  }
  return answer->second;
}

void CheckFields(const Object& object, const std::string& source) {
  for (const Field* field : object.GetType().Fields()) {
    if (!HoldsAudioKeys(field->Name())) continue;
    const Value value = field->Get(&object);
    for (const std::string& key : value.As<std::vector<std::string>>({value.As<std::string>()})) {
      // A key's first clip has its name.
      if (key.empty() || Assets::Find<AudioClip>(key)) continue;
      Log::Error("{}: {}.{}: there is no sound \"{}\"", source, object.GetType().Name(),
                 field->Name(), key);
    }
  }
}

/// A timeline's sounds are in its clips; a character's sound names a villager that has foley.
void CheckClips(const TimelineAsset& timeline, const std::string& source) {
  const auto villagers =
      Assets::Find<quillmoor::AudioCharacterFoleyKeys>("AudioCharacterFoleyKeys");
  for (const Shared<TrackAsset>& track : timeline.tracks) {
    for (const TimelineClip& clip : track->clips) {
      if (!clip.asset) continue;
      CheckFields(*clip.asset, source);
      const auto foley = clip.asset.As<quillmoor::QuillmoorCharacterFoleyAudioClip>();
      if (!foley) continue;
      const auto& names =
          villagers ? villagers->GetAudioCharacterFoleyKeys() : std::vector<std::string>{};
      if (std::ranges::find(names, foley->audioCharacterFoleyName) == names.end())
        Log::Error("{}: {} has no foley of its own", source, foley->audioCharacterFoleyName);
    }
  }
}

void CheckSounds() {
  for (const CatalogueEntry* entry : Catalogue::All()) {
    const Shared<Object> loaded = Catalogue::Load(*entry);
    if (const Shared<SceneObject> root = loaded.As<SceneObject>()) {
      for (const Ref<Component>& component :
           root->GetComponentsInChildren<Component>(Inactive::Include)) {
        CheckFields(*component, entry->source);
      }
    } else if (const Shared<TimelineAsset> timeline = loaded.As<TimelineAsset>()) {
      CheckClips(*timeline, entry->source);
    } else if (loaded) {
      CheckFields(*loaded, entry->source);
    }
  }
}

const Registered<ContentCheck> kSounds({"sounds", CheckSounds});

}  // namespace
}  // namespace harness
