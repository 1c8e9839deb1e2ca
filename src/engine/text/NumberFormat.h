/*
 * Declares the overloads that turn a number into text by a pattern and a culture; an int argument
 * is ambiguous among them and needs a cast to std::int64_t.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
struct Culture;
}

/// The number patterns behind Format.h.
namespace engine::detail {

std::string FormatNumber(std::int64_t value, std::string_view pattern, const Culture& culture);
std::string FormatNumber(float value, std::string_view pattern, const Culture& culture);
std::string FormatNumber(double value, std::string_view pattern, const Culture& culture);

}  // namespace engine::detail
