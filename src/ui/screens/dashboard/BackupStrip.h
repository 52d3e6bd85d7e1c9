#pragma once

#include "storage/ProjectStore.h"

#include <QFrame>

#include <optional>

class QLabel;

namespace brelmora {

class Icon;
class Navigator;

// "Is my work safe?": where the data lives, the last backup and whether it is out of date, with
// the way to the backup screen. Warns when there is no backup or it misses recent changes.
class BackupStrip : public QFrame {
  Q_OBJECT

 public:
  explicit BackupStrip(Navigator& navigator, QWidget* parent = nullptr);

  // None: no backup status is known (the fetch failed).
  void setStatus(const std::optional<BackupStatus>& status);
  // Neutral and without a status line while the status is being fetched.
  void setPending();

  QString statusText() const;
  bool isWarning() const;

 private:
  void setTone(bool warning);

  Icon* icon_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace brelmora
