#pragma once

#include "engine/core/Event.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/CanvasGuest.h"

namespace engine {

class Sprite;

/// Emits and draws particles; see docs/animation.md. The settings are its own members and can be
/// changed at any time: `sparks->color = tint`. Its calls take in the systems of its children too.
class ParticleSystem final : public Renderer, public ParticleSettings, public CanvasGuest {
  ENGINE_TYPE(ParticleSystem, Renderer)

 public:
  /// On a canvas, one unit of the settings is this many of the canvas's.
  static constexpr float kCanvasUnit = 100.f;

  /// What happens to the object when this system and its children's have played out.
  enum class StopAction { None, Disable, Destroy };
  enum class Children { Skip, Include };

  std::vector<Shared<Sprite>> sprites;  ///< Each particle shows one; "sprite" sets a single one.
  bool playOnAwake = true;              ///< Plays whenever its object is activated.
  bool unscaledTime = false;
  StopAction stopAction = StopAction::None;
  /// Raised before the stop action, with the message "OnParticleSystemStopped" to the object.
  Event<> stopped;

  /// Starts emitting, or goes on after a pause. A one-shot system starts over.
  void Play(Children children = Children::Include);
  void Pause(Children children = Children::Include);
  /// Stops emitting; the particles live out their lives.
  void Stop(Children children = Children::Include);
  void Clear(Children children = Children::Include);
  void StopAndClear(Children children = Children::Include);
  /// From this system alone, at once, whether or not it is playing.
  void Emit(int count);
  /// Sets `color` here and in the children.
  void Tint(Color tint);

  /// From `Play` until its last particle has died.
  bool IsPlaying() const { return _playing && !_paused; }
  bool IsPaused() const { return _paused; }
  bool IsEmitting() const { return _simulation.IsEmitting(); }
  bool IsAlive(Children children = Children::Include) const;
  int ParticleCount() const { return _simulation.GetCount(); }
  /// Seconds into the current cycle.
  float Time() const { return _simulation.GetTime(); }

  std::vector<Particle> GetParticles() const;
  void SetParticles(const std::vector<Particle>& particles);

  /// One frame of play; the frame loop calls it.
  void Advance(float seconds);

  void ReadFrom(const Json& json, ReadContext& context) override;
  void Draw(const View& view, DrawList& list) override;
  void DrawOnCanvas(DrawList& list, Color tint) override;
  bool Place(const View& view, SortKey& key) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  template <class>
  friend class RunningList;

  std::vector<Ref<ParticleSystem>> Family(Children children) const;
  void Wake();
  void Finish();
  bool StandsOnCanvas() const;
  Mat4 EmitterToWorld() const;

  // The forms that content can call by name.
  void PlayAll() { Play(); }
  void StopAll() { Stop(); }

  ParticleSimulation _simulation{*this};
  bool _playing = false;
  bool _paused = false;
  bool _onCanvas = false;
  bool _listed = false;
};

}  // namespace engine
