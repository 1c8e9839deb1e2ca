/*
 * Reads ranges and bursts from JSON; a plain number fills both ends of a range, so `2` means 2 to
 * 2.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/json/Json.h"

namespace engine {

void RandomRange::ReadFrom(const Json& json, ReadContext&) {
  min = (json.IsArray() ? json.At(0) : json).AsFloat();
  max = (json.IsArray() ? json.At(1) : json).AsFloat();
}

void ParticleBurst::ReadFrom(const Json& json, ReadContext&) {
  time = json.At(0).AsFloat();
  count = json.At(1).AsInt();
}

}  // namespace engine
