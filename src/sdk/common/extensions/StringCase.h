#pragma once

#include "engine/reflect/Enum.h"

namespace sdk {

enum class StringCase {
  LowerSnakeCase,  ///< hello_world
  UpperSnakeCase,  ///< HELLO_WORLD
  LowerCamelCase,  ///< helloWorld
  UpperCamelCase,  ///< HelloWorld
  CamelSnakeCase,  ///< Hello_World
};

std::string Capitalize(std::string_view text);
std::string Uncapitalize(std::string_view text);

std::string ToCase(std::string_view text, StringCase style);
std::string ToSnakeCase(std::string_view text, bool upperSnakeCase = false);
std::string ToCamelCase(std::string_view text, bool upperCamelCase = false);
std::string ToCamelSnakeCase(std::string_view text);
/// The one naming style that the text is in, if there is exactly one.
std::optional<StringCase> StringCaseOf(std::string_view text);

}  // namespace sdk
