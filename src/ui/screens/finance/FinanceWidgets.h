#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace brelmora {

class Navigator;

// Colours an amount's label: danger below zero, success otherwise.
void markAmount(QLabel* label, double value);
// Takes the colour away again.
void unmarkAmount(QLabel* label);

// A card's heading, followed by the badge "Mô hình theo giả định" when asked.
QLabel* addCardTitle(QVBoxLayout* layout, QWidget* parent, const QString& title, bool modelBadge);

// Text with one in-application link inside it: `before`, the link, `after`. Mouse and keyboard
// (Tab to the link, Enter) follow it.
QLabel* linkedText(const QString& before, const QString& link, const QString& target,
                   const QString& after, Navigator& navigator, QWidget* parent);

// A header row and `rows` rows of empty labels laid out in a grid on `table`; columns from
// firstRightColumn on are aligned right (amounts). Returns the cells row by row.
QList<QLabel*> addLabelTable(QWidget* table, const QStringList& headers, int rows,
                             int firstRightColumn, int horizontalSpacing, int verticalSpacing);

// One label per line of text; the labels are kept and reused as the lines change.
class MessageLines : public QWidget {
  Q_OBJECT

 public:
  explicit MessageLines(QWidget* parent = nullptr);

  void setLines(const QList<QString>& lines);
  QList<QString> lines() const { return lines_; }

 private:
  QList<QString> lines_;
  QList<QLabel*> labels_;
  QVBoxLayout* layout_;
};

}  // namespace brelmora
