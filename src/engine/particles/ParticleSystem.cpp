/*
 * Drives a ParticleSimulation as a scene component: it decides when the simulation runs, where its
 * emitter stands and which pass draws it. Play, Emit and SetParticles go through Wake, which puts
 * the system on the shared running list; the frame step then calls Advance on systems that are
 * playing and not paused. Once nothing is alive in the system or its children, Finish raises the
 * event and carries out the stop action. The cached _onCanvas flag picks between Place with Draw
 * and DrawOnCanvas, and also scales the emitter.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/animation/RunningList.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/particles/ParticleMesh.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/lines/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"

namespace engine {
namespace {

RunningList<ParticleSystem> systems;

void StepSystems() {
  systems.Step(
      [](const ParticleSystem& system) { return system.IsPlaying(); },
      [](ParticleSystem& system) {
        system.Advance(system.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
      });
}

const FrameSystem kParticles(Phase::Late, "particles", &StepSystems);

}  // namespace

ENGINE_DESCRIBE(ParticleSystem) {
  ENGINE_FIELDS(duration, loop, prewarm, delay, burst, bursts, rate, rateOverDistance, maxParticles,
                simulationSpeed, worldSpace);
  ENGINE_FIELDS(radius, box, direction, spread, lifetime, speed, size, rotation, color, colors);
  ENGINE_FIELDS(drift, gravity, drag, spin, noise, noiseFrequency);
  ENGINE_FIELDS(sizeOverLife, alphaOverLife, colorOverLife, stretch, tumble);
  ENGINE_FIELDS(sprites, playOnAwake, unscaledTime, stopAction);
  ENGINE_METHODS(Emit);
  type.Method("Play", &ParticleSystem::PlayAll).Method("Stop", &ParticleSystem::StopAll);
}

void ParticleSystem::ReadFrom(const Json& json, ReadContext& context) {
  Json fields = Json::ObjectOf(json.Members());
  // The edit is made on a separate object, so the single sprite is still there to read from the
  // original json.
  if (fields.Remove("sprite")) fields.Set("sprites", Json::Array({json["sprite"]}));
  Base::ReadFrom(fields, context);
}

void ParticleSystem::OnEnable() {
  Base::OnEnable();
  // This has to precede Play, because Wake may place the emitter, and its scale depends on the
  // flag.
  _onCanvas = StandsOnCanvas();
  if (playOnAwake) Play(Children::Skip);
}

// Finish is not called from here, so disabling raises no stopped event and runs no stop action.
void ParticleSystem::OnDisable() {
  Base::OnDisable();
  _simulation.StopEmitting();
  _simulation.Clear();
  _playing = false;
  _paused = false;
}

void ParticleSystem::OnParentChanged() {
  Base::OnParentChanged();
  _onCanvas = StandsOnCanvas();
}

bool ParticleSystem::StandsOnCanvas() const {
  if (!GetComponentInParent<Canvas>(Inactive::Include)) return false;
  // A model that is shown over a canvas keeps its particles in the world, with its other renderers.
  Ref<Transform> model = transform;
  // Climbs to the highest ancestor below the nearest RectTransform, or to the root. For a panel
  // holding a model with a mesh and sparks, that is the model, and its mesh sends the sparks to
  // the world. A system on a RectTransform stays where it is.
  while (!model.Is<RectTransform>() && model->Parent() && !model->Parent().Is<RectTransform>()) {
    model = model->Parent();
  }
  return std::ranges::all_of(
      model->GetComponentsInChildren<Renderer>(Inactive::Include),
      [](Ref<Renderer> part) { return part.Is<ParticleSystem>() || part.Is<TrailRenderer>(); });
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(Children children) const {
  if (children == Children::Skip || transform->ChildCount() == 0) return {this};
  return GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(Children children) {
  for (const Ref<ParticleSystem>& system : Family(children)) {
    if (!system->IsEnabled() || !system->sceneObject->ActiveInHierarchy()) continue;
    // Read before Wake, which clears _paused. A paused system or a running loop carries on; a
    // running one-shot or a system that has stopped emitting starts a new cycle.
    const bool carriesOn = system->IsEmitting() && (system->_paused || system->loop);
    // Waking first places a world-space emitter, which a prewarm in StartEmitting may already
    // spawn from.
    system->Wake();
    if (!carriesOn) system->_simulation.StartEmitting();
  }
}

void ParticleSystem::Wake() {
  _playing = true;
  _paused = false;
  if (worldSpace) _simulation.PlaceEmitter(EmitterToWorld());
  systems.Add(*this);
}

void ParticleSystem::Pause(Children children) {
  // An idle system cannot become paused, so a later Play does not mistake it for one to resume.
  for (const Ref<ParticleSystem>& system : Family(children)) system->_paused = system->_playing;
}

void ParticleSystem::Stop(Children children) {
  for (const Ref<ParticleSystem>& system : Family(children)) {
    system->_simulation.StopEmitting();
    // A paused system is not advanced, so without this its particles would stay frozen and Finish
    // would not be reached.
    if (system->_paused) system->Wake();
  }
}

void ParticleSystem::Clear(Children children) {
  for (const Ref<ParticleSystem>& system : Family(children)) system->_simulation.Clear();
}

// The stopped event does not come from this call: a system that was playing finishes in its next
// Advance, which finds nothing alive.
void ParticleSystem::StopAndClear(Children children) {
  Stop(children);
  Clear(children);
}

void ParticleSystem::Emit(int count) {
  if (!sceneObject->ActiveInHierarchy()) return;
  // Waking does not turn emission on, so a system that was idle only ages these particles and then
  // finishes.
  Wake();
  _simulation.Emit(count);
}

void ParticleSystem::Tint(Color tint) {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    system->color = tint;
  }
}

bool ParticleSystem::IsAlive(Children children) const {
  return std::ranges::any_of(Family(children), [](const Ref<ParticleSystem>& system) {
    return system->_simulation.IsAlive();
  });
}

std::vector<Particle> ParticleSystem::GetParticles() const {
  std::vector<Particle> particles;
  for (int i = 0; i < ParticleCount(); ++i) particles.push_back(_simulation.GetParticle(i));
  return particles;
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
  _simulation.SetParticles(particles);
  if (!_playing && !particles.empty()) Wake();
}

void ParticleSystem::Advance(float seconds) {
  if (worldSpace && IsEmitting()) _simulation.PlaceEmitter(EmitterToWorld());
  _simulation.Advance(seconds * simulationSpeed);
  // The system's own state is tested first, which spares the search through the children while it
  // is alive. A parent that has run out keeps playing until its children have too.
  if (!_simulation.IsAlive() && !IsAlive()) Finish();
}

void ParticleSystem::Finish() {
  // Cleared before the handlers run, so that finding it set afterwards can only mean one of them
  // woke the system.
  _playing = false;
  stopped();
  SendMessage("OnParticleSystemStopped");
  if (_playing) return;  // A handler played it again.
  if (stopAction == StopAction::Disable) sceneObject->SetActive(false);
  if (stopAction == StopAction::Destroy) Destroy(sceneObject);
}

Mat4 ParticleSystem::EmitterToWorld() const {
  const Mat4& toWorld = transform->LocalToWorld();
  // The scale applies on the emitter's side of the matrix, so a radius of 0.5 becomes 50 canvas
  // units while the emitter's position stays put.
  return _onCanvas ? glm::scale(toWorld, Vec3(kCanvasUnit)) : toWorld;
}

bool ParticleSystem::Place(const View& view, SortKey& key) const {
  // DrawOnCanvas tests the same flag the other way round, so a system is not drawn by both routes.
  return !_onCanvas && ParticleCount() > 0 && Base::Place(view, key);
}

void ParticleSystem::Draw(const View& view, DrawList& list) {
  // World-space particles had the emitter's matrix applied when they spawned; using it again would
  // move them twice.
  const Mat4 toWorld = worldSpace ? Mat4(1.f) : EmitterToWorld();
  DrawParticles(*this, _simulation, {toWorld, view.right, view.up}, list);
}

void ParticleSystem::DrawOnCanvas(DrawList& list, Color tint) {
  if (!_onCanvas || ParticleCount() == 0) return;
  const Ref<Transform> canvas = GetComponentInParent<Canvas>(Inactive::Include)->transform;
  const Mat4 toWorld = worldSpace ? Mat4(1.f) : EmitterToWorld();
  DrawParticles(*this, _simulation, {toWorld, canvas->Right(), canvas->Up(), tint}, list);
}

}  // namespace engine
