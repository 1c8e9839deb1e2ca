#include "game/meta/world/characters/NPCManager.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Describe.h"
#include "game/meta/world/characters/ModelLoader.h"
#include "game/meta/world/characters/NPCCharacter.h"

namespace quillmoor {

ENGINE_DESCRIBE(NPCAgent) {
  ENGINE_FIELDS(anchorTransform, minWait, maxWait, minWanderDistance, maxWanderDistance, _agent,
                _modelLoader);
}
ENGINE_DESCRIBE(NPCManager) { ENGINE_FIELDS(prefabs, numToSpawn, minRange, maxRange); }

Vec3 NavMeshUtil::RandomNavMeshLocation(Vec3 origin, float) {
  NotBuiltYet("rooms");
  return origin;
}

void NPCAgent::Awake() { NotBuiltYet("rooms"); }
void NPCAgent::Update() {}
Ref<Animator> NPCAgent::animator() const { return _modelLoader ? _modelLoader->animator : nullptr; }
void NPCAgent::ChooseDestination() {}

void NPCManager::Start() { NotBuiltYet("rooms"); }
void NPCManager::SpawnNPCAgent() { NotBuiltYet("rooms"); }
void NPCManager::DestroyNPCAgent() {
  if (_spawnedAgents.empty()) return;
  Destroy(_spawnedAgents.front()->sceneObject);
  _spawnedAgents.pop_front();
}
void NPCManager::Reset() {
  for (const auto& agent : _spawnedAgents)
    if (agent) Destroy(agent->sceneObject);
  _spawnedAgents.clear();
}
void NPCManager::RegisterNPC(Ref<NPCCharacter>) { NotBuiltYet("rooms"); }
void NPCManager::UnregisterNPC(Ref<NPCCharacter>) { NotBuiltYet("rooms"); }
Ref<NPCCharacter> NPCManager::GetCharacterById(std::string_view) const {
  NotBuiltYet("rooms");
  return nullptr;
}

}  // namespace quillmoor
