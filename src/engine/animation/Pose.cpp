/*
 * Blends clips sampled at given times and writes the outcome to the properties they animate. Add
 * gathers one layer's weighted samples per channel, EndLayer folds the numbers over the layers
 * before, and Apply writes; numbers reach the mix only through EndLayer, so it must come between
 * the last Add and Apply. Each number is kept as a constant plus a factor of the rest value, so
 * layers can be mixed before that value is read.
 */
#include "engine/animation/Pose.h"

namespace engine {

void Pose::Add(const Shared<AnimationClip>& clip, float time, float weight) {
  if (weight <= 0.f) return;
  for (const Link& link : LinksOf(clip)) {
    Channel& channel = _channels[link.channel];
    channel.inUse = true;
    const PropertyTrack& track = *link.track;
    if (track.choices.empty()) {
      AddNumbers(link, time, weight);
    } else if (weight >= 0.5f) {
      // A choice cannot be blended, so a clip needs at least half the weight to set it; of two at
      // 0.5 each, the one added last wins.
      channel.choice = &track.choices[static_cast<size_t>(track.curves[0].Evaluate(time))];
    }
  }
}

void Pose::AddNumbers(const Link& link, float time, float weight) {
  const std::vector<Curve>& curves = link.track->curves;
  float value = 0.f;
  for (int i = 0; i < link.count; ++i) {
    // A single curve drives all the numbers, as in a uniform scale.
    if (i < std::ssize(curves)) value = curves[i].Evaluate(time);
    Number& number = _channels[link.channel].numbers[link.first + i];
    number.layerWeight += weight;
    if (link.mode == PropertyBinding::Mode::MultiplyRest) {
      number.layer.restFactor += weight * value;
      continue;
    }
    number.layer.constant += weight * value;
    if (link.mode == PropertyBinding::Mode::AddToRest) number.layer.restFactor += weight;
  }
}

void Pose::EndLayer() {
  for (Channel& channel : _channels) {
    if (!channel.inUse) continue;
    for (Number& number : channel.numbers) {
      if (number.layerWeight <= 0.f) continue;
      // Weights that sum to less than 1 let the layers below through: a constant 4 at weight 0.25
      // over a rest of 8 gives 1 + 0.75 * 8 = 7. Sums above 1 are scaled back to 1.
      const float below = std::max(1.f - number.layerWeight, 0.f);
      const float share = 1.f / std::max(number.layerWeight, 1.f);
      number.mixed = {number.layer.constant * share + number.mixed.constant * below,
                      number.layer.restFactor * share + number.mixed.restFactor * below};
      number.layer = {};
      number.layerWeight = 0.f;
      number.driven = true;
    }
  }
}

void Pose::Apply(bool keep) {
  for (size_t i = 0; i < _channels.size(); ++i) {
    if (_channels[i].inUse) Write(_channels[i], keep);
  }
}

void Pose::Write(Channel& channel, bool keep) {
  const AnimatedProperty& property = channel.property;
  if (!property.target) return;
  const Json* choice = std::exchange(channel.choice, nullptr);
  const bool choiceChanged = std::exchange(channel.shownChoice, choice) != choice;
  // Set again below while a number is driven, so a released channel gets one last Write to restore
  // its rest and is then skipped.
  channel.inUse = choice != nullptr;
  if (!property.get) {
    if (choice && choiceChanged) property.choose(*choice);
    return;
  }

  const Vec4 current = property.get();
  Vec4 value = current;
  for (int i = 0; i < property.width; ++i) {
    Number& number = channel.numbers[i];
    if (number.driven) {
      // Read only at takeover, because from then on the property holds what this pose wrote.
      if (!number.wasDriven) number.rest = current[i];
      value[i] = number.mixed.constant + number.mixed.restFactor * number.rest;
      channel.inUse = true;
    } else if (number.wasDriven && !keep) {
      value[i] = number.rest;
    }
    number.wasDriven = std::exchange(number.driven, false);
    number.mixed = {0.f, 1.f};
  }
  if (value != current) property.set(value);
}

const std::vector<Pose::Link>& Pose::LinksOf(const Shared<AnimationClip>& clip) {
  for (const BoundClip& bound : _clips) {
    if (bound.clip == clip) return bound.links;
  }
  std::vector<Link> links;
  for (const PropertyTrack& track : clip->tracks) {
    std::optional<PropertyBinding> binding = PropertyBinding::Find(_root, track);
    if (!binding) continue;
    links.push_back({&track, ChannelOf(std::move(binding->property)), binding->mode, binding->first,
                     binding->count});
  }
  // Holding the clip keeps its tracks alive, which the links point to.
  _clips.push_back({clip, std::move(links)});
  return _clips.back().links;
}

size_t Pose::ChannelOf(AnimatedProperty property) {
  for (size_t i = 0; i < _channels.size(); ++i) {
    // Clips that animate the same property must share a channel, or their weights would not be
    // mixed.
    const AnimatedProperty& known = _channels[i].property;
    if (known.target == property.target && known.name == property.name) return i;
  }
  _channels.push_back({std::move(property)});
  return _channels.size() - 1;
}

}  // namespace engine
