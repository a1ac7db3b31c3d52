// What the JSON model, reader and writer throw.
#pragma once

#include <stdexcept>

namespace barricade {

class JsonException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An operation was applied to a token of the wrong kind.
class JInvalidTypeException : public JsonException {
 public:
  using JsonException::JsonException;
};

class JIndexOutOfRangeException : public JsonException {
 public:
  using JsonException::JsonException;
};

}  // namespace barricade
