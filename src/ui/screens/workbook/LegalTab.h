#pragma once

#include "domain/dashboard/DashboardLesson.h"
#include "ui/kit/KeyedList.h"
#include "ui/screens/workbook/WorkbookServices.h"
#include "ui/screens/workbook/WorkbookTab.h"

#include <QFrame>
#include <QHash>

#include <memory>

class QLabel;

namespace brelmora {

class Badge;
class Notice;
class TextLink;

struct LegalLessonRecord {
  DashboardLesson lesson;
  bool stale = false;
  bool operator==(const LegalLessonRecord&) const = default;
};

// A legal lesson: its title as a link, its summary and when it was last reviewed.
class LegalLessonRow : public QFrame {
  Q_OBJECT

 public:
  LegalLessonRow(Navigator& navigator, const LegalLessonRecord& record, QWidget* parent = nullptr);
  void setRecord(const LegalLessonRecord& record);

  TextLink* titleLink() const { return title_; }
  Badge* reviewBadge() const { return reviewed_; }
  Badge* staleBadge() const { return stale_; }

 private:
  TextLink* title_ = nullptr;
  QLabel* summary_ = nullptr;
  Badge* reviewed_ = nullptr;
  Badge* stale_ = nullptr;
};

// "/project/legal": the warning, then each legal topic with its question and its lessons.
class LegalTab : public WorkbookTab {
  Q_OBJECT

 public:
  explicit LegalTab(const WorkbookServices& services, QWidget* parent = nullptr);
  ~LegalTab() override;

  void showProject(const Project& project) override;

  Notice* warning() const { return warning_; }
  // "Chưa có bài cho chủ đề này." of a topic.
  QLabel* emptyLabel(const QString& topic) const { return topics_.value(topic).empty; }
  LegalLessonRow* lessonRow(const QString& topic, const QString& lessonId) const;

 private:
  struct Topic {
    QLabel* empty = nullptr;
    std::shared_ptr<KeyedList<LegalLessonRecord, LegalLessonRow>> rows;
  };

  WorkbookServices services_;
  Notice* warning_ = nullptr;
  QHash<QString, Topic> topics_;
};

}  // namespace brelmora
