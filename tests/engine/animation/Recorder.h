#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Keeps the texts that clips, signals and behaviours send it.
class Recorder : public Component {
  ENGINE_TYPE(Recorder, Component)

 public:
  static inline std::vector<std::string> notes;

  void Note(const std::string& text) { notes.push_back(text); }

  float amount = 0;
  std::string label;
};

}  // namespace engine
