#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// Sets the process's local time zone (a TZ value such as "<+07>-7") for one scope, then restores
// the previous one.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) : hadValue_(qEnvironmentVariableIsSet("TZ")) {
    if (hadValue_) {
      previous_ = qgetenv("TZ");
    }
    qputenv("TZ", QByteArray(tz));
    tzset();
  }
  ~ScopedTimeZone() {
    if (hadValue_) {
      qputenv("TZ", previous_);
    } else {
      qunsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  bool hadValue_;
  QByteArray previous_;
};
