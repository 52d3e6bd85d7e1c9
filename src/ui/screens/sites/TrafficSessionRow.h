#pragma once

#include "domain/project/SiteRecords.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace brelmora {

class Badge;

// One saved counting session in the traffic tab: when it started, the day type, the counted
// minutes and the three counts, "Đang dở" while unfinished, and its "Đếm tiếp" and "Xóa".
class TrafficSessionRow : public QFrame {
  Q_OBJECT

 public:
  explicit TrafficSessionRow(const TrafficSession& session, QWidget* parent = nullptr);

  void showSession(const TrafficSession& session);
  QString summaryText() const;
  QPushButton* continueButton() const { return continue_; }
  QPushButton* removeButton() const { return remove_; }

 signals:
  void continueAsked(const QString& sessionId);
  void removeAsked(const QString& sessionId);

 private:
  QString sessionId_;
  QString started_;
  QString rest_;  // what follows the start time
  QLabel* summary_ = nullptr;
  Badge* unfinished_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* remove_ = nullptr;
};

}  // namespace brelmora
