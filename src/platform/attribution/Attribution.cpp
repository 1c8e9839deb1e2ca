/*
 * Keeps the session parameters and the started flag in one static object, made on first use and
 * shared by all the calls below.
 */
#include "platform/attribution/Attribution.h"

#include <algorithm>

namespace platform {

namespace {

struct State {
  Attribution::Parameters parameters;
  bool started = false;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

void Attribution::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
  auto& parameters = Current().parameters;
  // A repeated key keeps its place and takes the new value: a=1, b=2, then a=3 leaves a=3, b=2.
  const auto same = std::ranges::find(parameters, key, &Parameters::value_type::first);
  if (same != parameters.end()) {
    same->second = value;
  } else {
    parameters.emplace_back(key, value);
  }
}

void Attribution::Start() { Current().started = true; }

bool Attribution::IsStarted() { return Current().started; }

const Attribution::Parameters& Attribution::SessionCallbackParameters() {
  return Current().parameters;
}

}  // namespace platform
