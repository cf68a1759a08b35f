#pragma once
#include <functional>

namespace bt {

class Object;

// Builds a copy of an effect or sound template into a fresh object.
using Template = std::function<void(Object&)>;

}  // namespace bt
