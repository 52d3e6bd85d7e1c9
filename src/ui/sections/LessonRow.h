#pragma once

#include "domain/dashboard/DashboardLesson.h"

#include <QFrame>

class QHBoxLayout;
class QLabel;

namespace brelmora {

class Badge;
class LinkButton;
class Navigator;

struct LessonRowRecord {
  DashboardLesson lesson;
  bool completed = false;
  bool operator==(const LessonRowRecord&) const = default;
};

// A lesson in a list: its title as a link to the lesson, the summary and the lesson badges
// (priority, level, reading time, "Đã học" once completed).
class LessonRow : public QFrame {
  Q_OBJECT

 public:
  LessonRow(Navigator& navigator, const LessonRowRecord& record, QWidget* parent = nullptr);
  void setRecord(const LessonRowRecord& record);

 private:
  Navigator& navigator_;
  LinkButton* title_ = nullptr;
  QLabel* summary_ = nullptr;
  QHBoxLayout* titleRow_ = nullptr;
  QHBoxLayout* badges_ = nullptr;
};

}  // namespace brelmora
