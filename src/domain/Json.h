#pragma once

#include <nlohmann/json.hpp>

namespace brelmora {

// JSON value that keeps object members in document order.
using Json = nlohmann::ordered_json;

}  // namespace brelmora
