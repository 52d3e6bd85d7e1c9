#pragma once

#include <QAbstractButton>

class QLabel;

namespace brelmora {

class ProgressBar;
struct WorkstreamBoardEntry;

// A card of the command center's workstream board that is one toggle button: the workstream's
// label, its progress bar, "{done}/{total} việc xong" with the overdue count, and its next task.
class WorkstreamToggle : public QAbstractButton {
  Q_OBJECT

 public:
  explicit WorkstreamToggle(const QString& workstream, QWidget* parent = nullptr);

  void showEntry(const WorkstreamBoardEntry& entry);

  QString workstream() const { return workstream_; }
  ProgressBar* bar() const { return bar_; }
  QLabel* doneLine() const { return done_; }
  QLabel* overdueText() const { return overdue_; }
  QLabel* nextLine() const { return next_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString workstream_;
  QLabel* label_ = nullptr;
  ProgressBar* bar_ = nullptr;
  QLabel* done_ = nullptr;
  QLabel* overdue_ = nullptr;
  QLabel* next_ = nullptr;
};

}  // namespace brelmora
