// Arbitrary bytes -> JSON -> parseProject -> serialise -> parse again. Any exception other
// than the two documented errors, any difference after the round trip, and any sanitizer
// finding is a failure.
#include "domain/JsonInput.h"
#include "domain/project/ProjectErrors.h"
#include "domain/project/ProjectJson.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace brelmora;

namespace {

void check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "round trip failed: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  JsonInputLimits limits;
  limits.maxBytes = std::size_t(1) << 20;
  const std::optional<Json> document =
      parseJsonText(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, limits);
  if (!document)
    return 0;

  try {
    normalizeProject(*document);
  } catch (const ProjectNormalizationError&) {
  }

  try {
    const Project project = parseProject(*document);
    const std::string text = serializeProject(project);
    const Project again = parseProject(Json::parse(text));
    check(again == project, "parsed again differs");
    check(serializeProject(again) == text, "serialised again differs");
    check(projectToJson(project).dump() == text, "JSON value and text differ");
  } catch (const ProjectValidationError&) {
  } catch (const UnsupportedSchemaVersionError&) {
  }
  return 0;
}
