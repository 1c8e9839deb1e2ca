/*
 * Defines the special members out of line; C text is held as a std::string.
 */
#include "engine/reflect/Value.h"

namespace engine {

Value::Value() = default;
Value::Value(const char* text) : _any(std::string(text)) {}
Value::Value(const Value&) = default;
Value& Value::operator=(const Value&) = default;
Value::~Value() = default;

}  // namespace engine
