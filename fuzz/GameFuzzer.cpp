// Arbitrary bytes as the game's stored value and as a replay script. The stored value must read
// into something that writes back and reads again unchanged; a script must either be refused
// with a reason or give a result whose summary adds up. Any crash or sanitizer finding fails.
#include "domain/JsonInput.h"
#include "game/GameSave.h"
#include "game/ReplayScript.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace brelmora;
using namespace brelmora::game;

namespace {

void check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "game fuzz check failed: %s\n", what);
    std::abort();
  }
}

void checkSave(std::string_view text) {
  const GameSave save = readGameSave(QString::fromUtf8(text.data(), qsizetype(text.size())));
  const GameSave again = readGameSave(gameSaveText(save));
  check(again.best == save.best && again.energy == save.energy, "stored value round trip");
}

void checkReplay(std::string_view text) {
  const std::optional<Json> script = parseJsonText(text, nullptr);
  if (!script) return;
  QString error;
  const std::optional<Json> out = runReplay(*script, &error);
  check(out.has_value() != !error.isEmpty(), "a refusal without a reason, or both");
  if (!out || (*out)["mode"] != "SHIFT") return;
  const Json& s = (*out)["summary"];
  check(s["served"].get<int>() + s["left"].get<int>() == s["total"].get<int>(), "served + left");
  check(s["stars"].get<int>() >= 0 && s["stars"].get<int>() <= 3, "stars out of range");
  out->dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    checkSave(text);
  } else {
    checkReplay(text);
  }
  return 0;
}
