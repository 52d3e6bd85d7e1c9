#include "domain/JsonInput.h"

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Deepest nesting of arrays and objects outside strings.
int nestingDepth(std::string_view text, int stopAt) {
  int depth = 0;
  int deepest = 0;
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
      deepest = std::max(deepest, ++depth);
      if (deepest > stopAt) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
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
  if (nestingDepth(text, limits.maxDepth) > limits.maxDepth) {
    return refuse(u"JSON nested deeper than %1 levels"_s.arg(limits.maxDepth));
  }
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    return refuse(QString::fromUtf8(e.what()));
  }
}

}  // namespace brelmora
