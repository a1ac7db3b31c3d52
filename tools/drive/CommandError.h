// A command that is malformed, or that cannot be carried out as things stand. The text is the driver's answer.
#pragma once

#include <stdexcept>

namespace barricade {

class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace barricade
