#pragma once

#include "domain/sites/CounterDraft.h"

#include <QByteArray>
#include <QString>
#include <QThreadPool>

#include <optional>

namespace brelmora {

// The crash copy of one site's counter: a small file in the data folder. Writes and removals
// run in order on a thread of their own, so the counting screen never waits for the disk; each
// write replaces the whole file at once (a temporary file in the same folder, then a rename).
class CounterDraftFile {
 public:
  CounterDraftFile(const QString& folder, const QString& projectId, const QString& siteId);
  // Waits for the queued steps, so the last copy is on disk.
  ~CounterDraftFile();

  // The copy on disk for this project's site; null when there is none or it is not readable.
  std::optional<CounterDraft> read() const;
  void write(QByteArray json);
  void remove();
  // Waits until the queued steps are done.
  void waitForIdle();

  QString path() const { return path_; }

 private:
  QString projectId_;
  QString siteId_;
  QString path_;
  QThreadPool disk_;  // one thread, so the steps keep their order
};

}  // namespace brelmora
