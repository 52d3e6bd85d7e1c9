#include "domain/JsonInput.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

enum class ShapeProblem { None, TooDeep, TooManyMembers, TooManyComparisons };

// Walks the text outside strings once: nesting of arrays and objects, and members of each open
// object (one per ':'), each compared with the members before it. Stops at the first limit
// passed.
ShapeProblem checkShape(std::string_view text, const JsonInputLimits& limits) {
  std::vector<int> members;  // of each open container, innermost last
  members.reserve(64);
  std::int64_t comparisons = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (int(members.size()) >= limits.maxDepth) return ShapeProblem::TooDeep;
      members.push_back(0);
    } else if (c == ']' || c == '}') {
      if (!members.empty()) members.pop_back();
    } else if (c == ':' && !members.empty()) {
      comparisons += members.back();
      if (++members.back() > limits.maxObjectMembers) return ShapeProblem::TooManyMembers;
      if (comparisons > limits.maxKeyComparisons) return ShapeProblem::TooManyComparisons;
    }
  }
  return ShapeProblem::None;
}

}  // namespace

std::optional<Json> parseJsonText(std::string_view text, QString* error,
                                  const JsonInputLimits& limits) {
  const auto refuse = [error](QString message) {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  if (text.size() > limits.maxBytes) {
    return refuse(u"the file is larger than %1 bytes"_s.arg(limits.maxBytes));
  }
  switch (checkShape(text, limits)) {
    case ShapeProblem::TooDeep:
      return refuse(u"JSON nested deeper than %1 levels"_s.arg(limits.maxDepth));
    case ShapeProblem::TooManyMembers:
      return refuse(u"a JSON object has more than %1 members"_s.arg(limits.maxObjectMembers));
    case ShapeProblem::TooManyComparisons:
      return refuse(
          u"JSON objects too large together: reading them would take more than %1 key "
          "comparisons"_s.arg(limits.maxKeyComparisons));
    case ShapeProblem::None:
      break;
  }
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    return refuse(QString::fromUtf8(e.what()));
  }
}

}  // namespace brelmora
