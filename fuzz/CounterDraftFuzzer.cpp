// Arbitrary bytes -> parseCounterDraft. A draft that is accepted must keep every value in range
// and survive being written and read again unchanged. Any crash, exception or sanitizer finding
// is a failure.
#include "domain/sites/CounterDraft.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace brelmora;

namespace {

void check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "counter draft: %s\n", what);
    std::abort();
  }
}

bool inRange(int tally) {
  return tally >= 0 && tally <= 10000000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const std::optional<CounterDraft> draft = parseCounterDraft(bytes);
  if (!draft) return 0;
  const CounterState& s = draft->state;
  check(!draft->projectId.isEmpty() && !draft->siteId.isEmpty() && !s.sessionId.isEmpty(),
        "an empty id");
  check(s.status == CounterStatus::Paused && s.startedAtMs && !s.segmentStartMs &&
            s.history.isEmpty() && s.dirty,
        "a draft that is not a paused, unsaved counter");
  check(s.accumulatedMs >= 0, "negative counted time");
  check(inRange(s.counts.pedestrian) && inRange(s.counts.motorbike) && inRange(s.counts.car) &&
            inRange(s.samples.office) && inRange(s.samples.student) && inRange(s.samples.tourist) &&
            inRange(s.samples.family) && inRange(s.samples.other),
        "a tally out of range");
  const std::optional<CounterDraft> again = parseCounterDraft(counterDraftJson(*draft));
  check(again.has_value(), "a written draft does not read back");
  const CounterState& t = again->state;
  check(again->projectId == draft->projectId && again->siteId == draft->siteId &&
            again->openedAtMs == draft->openedAtMs && again->savedAtMs == draft->savedAtMs &&
            again->weather == draft->weather && again->notes == draft->notes &&
            t.sessionId == s.sessionId && t.status == s.status && t.startedAtMs == s.startedAtMs &&
            t.accumulatedMs == s.accumulatedMs && t.counts == s.counts && t.samples == s.samples,
        "read back differs");
  return 0;
}
