/*
 * Indexes a room's characters by lower-case id and spawns background walkers. Start queues the
 * spawns over time; each places a random prefab on the navigation mesh near the manager. A walker
 * then alternates in Update between two states held in _isWalking: waiting until _waitTimeStamp,
 * and walking until it has arrived and slowed down. ChooseDestination starts a walk or, on
 * failure, a short wait.
 */
#include "game/meta/world/characters/NPCManager.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Random.h"
#include "engine/tween/Sequence.h"
#include "game/meta/world/characters/ModelLoader.h"
#include "game/meta/world/characters/NPCCharacter.h"

namespace quillmoor {

ENGINE_DESCRIBE(NPCAgent) {
  ENGINE_FIELDS(anchorTransform, minWait, maxWait, minWanderDistance, maxWanderDistance, _agent,
                _modelLoader);
}
ENGINE_DESCRIBE(NPCManager) { ENGINE_FIELDS(prefabs, numToSpawn, minRange, maxRange); }

namespace {

constexpr char kWalking[] = "isWalking";
constexpr char kWave[] = "wave";

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast keeps tolower from getting a negative value, for which its behaviour is undefined.
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

/// A point taken evenly from inside a ball.
Vec3 InsideUnitSphere() {
  auto& random = Random::Play();
  // Draws from the surrounding cube and rejects points outside the ball, as scaling them inwards
  // would crowd some directions. About half the draws pass.
  for (;;) {
    const Vec3 point{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace

Vec3 NavMeshUtil::RandomNavMeshLocation(Vec3 origin, float radius) {
  // The radius serves twice, as the limit of the random offset and as the reach of the mesh search
  // around that point.
  const Vec3 point = origin + InsideUnitSphere() * radius;
  return NavMesh::SamplePosition(point, radius).value_or(origin);
}

// A walker.

void NPCAgent::Awake() {
  if (!_agent) _agent = GetComponent<NavMeshAgent>();
  if (!_modelLoader) _modelLoader = GetComponent<ModelLoader>();
}

Ref<Animator> NPCAgent::animator() const { return _modelLoader ? _modelLoader->animator : nullptr; }

void NPCAgent::ChooseDestination() {
  const float radius = Random::Range(minWanderDistance, maxWanderDistance);
  const Vec3 centre = anchorTransform ? anchorTransform->Position() : transform->Position();
  const Vec3 destination = NavMeshUtil::RandomNavMeshLocation(centre, radius);
  const Vec3 gap = destination - centre;
  // The centre itself comes back when no mesh point was found, so a gap of almost zero counts as
  // failure.
  if (glm::dot(gap, gap) < 1e-10f || !_agent || !_agent->SetDestination(destination)) {
    _waitTimeStamp = Time::SinceSceneLoad() + 0.5f;  // No mesh near: try again soon.
    return;
  }
  _isWalking = true;
  if (const auto walker = animator()) walker->SetBool(kWalking, true);
}

void NPCAgent::Update() {
  if (!_started) {
    _started = true;
    ChooseDestination();
    return;
  }
  if (!_isWalking) {
    if (Time::SinceSceneLoad() > _waitTimeStamp) ChooseDestination();
    return;
  }
  if (!_agent) return;
  if (_agent->RemainingDistance() > _agent->stoppingDistance) {
    if (const auto walker = animator()) walker->SetFloat(kWalking, glm::length(_agent->Velocity()));
    return;
  }
  const Vec3 velocity = _agent->Velocity();
  // Near the goal but still moving faster than about 0.001, the agent keeps its walking state
  // until it settles.
  if (_agent->HasPath() && glm::dot(velocity, velocity) > 1e-6f) return;
  _isWalking = false;
  // Stopping at 12 s with a drawn wait of 2 s, the next walk is chosen in the first Update after
  // 14 s.
  _waitTimeStamp = Time::SinceSceneLoad() + Random::Range(minWait, maxWait);
  if (const auto walker = animator()) {
    walker->SetBool(kWalking, false);
    if (Random::Value() < 0.3f) walker->SetTrigger(kWave);
  }
}

// The manager.

void NPCManager::Start() {
  _transform = transform;
  _spawnedAgents.clear();
  if (prefabs.empty() || numToSpawn <= 0) return;
  const auto sequence = tween::Sequence(this);
  // The first walker has no interval before it; with five, the last follows after four intervals,
  // 0.4 to 2 s in all.
  for (int i = 0; i < numToSpawn; ++i) {
    sequence.AppendCallback([this] { SpawnNPCAgent(); });
    sequence.AppendInterval(Random::Range(0.1f, 0.5f));
  }
}

void NPCManager::SpawnNPCAgent() {
  if (prefabs.empty()) return;
  const auto prefab = prefabs[Random::Index(prefabs.size())];
  if (!prefab) return;
  // _transform is set in Start; a call before that uses the component's own.
  const Vec3 centre = (_transform ? _transform : transform)->Position();
  const Vec3 position =
      NavMeshUtil::RandomNavMeshLocation(centre, Random::Range(minRange, maxRange));
  Vec2 facing{};
  do {
    facing = {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
  } while (glm::dot(facing, facing) > 1);
  const Vec3 look{facing.x, facing.y, 0};
  const Quat rotation = glm::dot(look, look) < 1e-10f ? kNoRotation : LookRotation(look, kUp);
  const auto agent = Instantiate(prefab, position, rotation, transform);
  if (agent) _spawnedAgents.push_back(agent);
}

void NPCManager::DestroyNPCAgent() {
  if (_spawnedAgents.empty()) return;
  if (const auto oldest = _spawnedAgents.front()) Destroy(oldest->sceneObject);
  // Popped even when the walker is already gone, so a call on a filled queue shortens it by one.
  _spawnedAgents.pop_front();
}

void NPCManager::Reset() {
  for (const auto& agent : _spawnedAgents)
    if (agent) Destroy(agent->sceneObject);
  _spawnedAgents.clear();
}

void NPCManager::RegisterNPC(Ref<NPCCharacter> character) {
  if (character) _activeCharacters[Lower(character->id())].push_back(character);
}

void NPCManager::UnregisterNPC(Ref<NPCCharacter> character) {
  if (!character) return;
  const auto found = _activeCharacters.find(Lower(character->id()));
  if (found == _activeCharacters.end()) return;
  // The list may be left empty under its key, which GetCharacterById checks for.
  std::erase(found->second, character);
}

Ref<NPCCharacter> NPCManager::GetCharacterById(std::string_view id) const {
  const auto found = _activeCharacters.find(Lower(id));
  if (found == _activeCharacters.end() || found->second.empty()) return nullptr;
  const auto& list = found->second;
  return list.size() == 1 ? list.front() : list[Random::Index(list.size())];
}

}  // namespace quillmoor
