#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace brelmora::game {
struct ShiftDef;
struct ShiftSummary;
}  // namespace brelmora::game

namespace brelmora {

class Badge;
class Navigator;
class PaintedView;

// The end of a shift: stars, the comment, and what the cups earned, cost and wasted.
class SummaryPage : public QWidget {
  Q_OBJECT

 public:
  SummaryPage(Navigator& navigator, QWidget* parent = nullptr);

  void showSummary(const game::ShiftDef& shift, const game::ShiftSummary& summary, bool newRecord);
  QPushButton* replayButton() const { return replay_; }
  // The ledger's lines as "label: amount", top to bottom.
  QStringList ledgerTexts() const;

 signals:
  void replay();
  void backToMenu();

 private:
  QLabel* eyebrow_;
  QLabel* heading_;
  PaintedView* stars_;
  int lit_ = 0;
  Badge* record_;
  QLabel* comment_;
  QList<QLabel*> ledgerLabels_;
  QList<QLabel*> ledgerAmounts_;
  QPushButton* replay_;
};

}  // namespace brelmora
