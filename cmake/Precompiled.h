// Standard and third-party headers only: a project header here would rebuild the world.
#include <algorithm>
#include <any>
#include <array>
#include <cassert>
#include <cmath>
#include <compare>
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

// Used here so that the templates nearly every file needs are instantiated once.
namespace precompiled {
inline void Instantiate(std::vector<std::string>& texts, std::vector<int>& integers,
                        std::vector<float>& reals, std::function<void()>& action,
                        std::optional<std::string>& text) {
  texts.push_back(fmt::format("{}{}{}", integers.size(), reals[0], texts[0] + "."));
  texts = std::vector<std::string>(texts);
  integers.push_back(0);
  reals.push_back(0);
  action = std::function<void()>(action);
  text = texts[0];
}
}  // namespace precompiled
