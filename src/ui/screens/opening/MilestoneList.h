#pragma once

#include <QList>
#include <QWidget>

class QLabel;

namespace brelmora {

struct MilestoneEntry;

// The list "Các mốc khai trương": per milestone a dot, its label, its date or "Chưa có ngày",
// and "{done}/{count} việc", with " · có việc trễ" when one of its tasks is overdue.
class MilestoneList : public QWidget {
  Q_OBJECT

 public:
  explicit MilestoneList(QWidget* parent = nullptr);

  void showMilestones(const QList<MilestoneEntry>& entries);

  // The texts of a row (label, date, count line), in milestone order.
  QStringList rowTexts(int index) const;
  QLabel* dot(int index) const { return rows_.at(index).dot; }

 private:
  struct Row {
    QLabel* dot = nullptr;
    QLabel* label = nullptr;
    QLabel* date = nullptr;
    QLabel* count = nullptr;
  };
  QList<Row> rows_;
};

}  // namespace brelmora
