/*
 * Builds the end-of-shift card once and refills it on each showSummary call. That call fills the
 * heading, the three-star row, a new-record badge, the star comment and a five-line ledger of
 * revenue, ingredient cost, waste, what remains and customers who left. The star row is a
 * PaintedView whose painter reads lit_, so showSummary sets lit_ and then asks for a repaint. The
 * replay and menu buttons only re-emit as signals.
 */
#include "ui/screens/game/SummaryPage.h"

#include "domain/format/Display.h"
#include "game/GameCatalog.h"
#include "game/GameText.h"
#include "game/ShiftSummary.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Card.h"
#include "ui/kit/Label.h"
#include "ui/kit/Notice.h"
#include "ui/kit/Theme.h"
#include "ui/screens/game/GameArt.h"
#include "ui/screens/game/LessonLinks.h"
#include "ui/screens/game/PaintedView.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {
// kTotalLine is the index of the fourth ledger line. That line gets the total style and has a rule
// drawn above it.
constexpr int kLedgerLines = 5;
constexpr int kTotalLine = 3;

// Costs are shown as a minus sign and a space followed by the formatted amount.
QString minus(qint64 amount) {
  return u"− "_s + formatVnd(double(amount));
}
}  // namespace

SummaryPage::SummaryPage(Navigator& navigator, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(14);

  auto* card = new Card(this);
  card->setMaximumWidth(720);
  eyebrow_ = roleLabel({}, u"eyebrow"_s, card);
  card->body()->addWidget(eyebrow_);
  heading_ = roleLabel({}, u"h1"_s, card);
  card->body()->addWidget(heading_);
  auto* starRow = new QHBoxLayout;
  starRow->setSpacing(12);
  stars_ = new PaintedView(
      [this](QPainter& p, const QRectF& r) {
        // The stars sit 46 px apart, 42 px wide, so 2 × 46 + 42 = 134 matches the fixed size. The
        // first lit_ stars are drawn filled.
        for (int i = 0; i < 3; ++i)
          paintStar(p, QRectF(r.left() + i * 46, r.top(), 42, 42), i < lit_);
      },
      QSize(134, 42), card);
  stars_->setObjectName(u"gameStars"_s);
  stars_->setFixedSize(134, 42);
  starRow->addWidget(stars_);
  // The badge is shown or hidden by showSummary according to newRecord.
  record_ = new Badge(u"Kỷ lục mới trên thiết bị này"_s, Tone::Success, card);
  starRow->addWidget(record_);
  starRow->addStretch(1);
  card->body()->addLayout(starRow);
  comment_ = new QLabel(card);
  comment_->setWordWrap(true);
  card->body()->addWidget(comment_);

  auto* ledger = new QGridLayout;
  ledger->setHorizontalSpacing(24);
  ledger->setVerticalSpacing(8);
  for (int i = 0; i < kLedgerLines; ++i) {
    const int row = i >= kTotalLine ? i + 1 : i;  // a rule above the total
    auto* label = new QLabel(card);
    auto* amount = new QLabel(card);
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (i == kTotalLine) {
      setStyleRole(label, "brmRole", u"gameLedgerTotal"_s);
      setStyleRole(amount, "brmRole", u"gameLedgerTotal"_s);
    }
    ledger->addWidget(label, row, 0);
    ledger->addWidget(amount, row, 1);
    ledgerLabels_ << label;
    ledgerAmounts_ << amount;
  }
  auto* rule = new QFrame(card);
  rule->setFrameShape(QFrame::HLine);
  setStyleRole(rule, "brmRole", u"itemRow"_s);
  // The rule spans both columns in the row left free above the total.
  ledger->addWidget(rule, kTotalLine, 0, 1, 2);
  ledger->setColumnStretch(0, 1);
  card->body()->addSpacing(6);
  card->body()->addLayout(ledger);

  auto* note = new Notice(Tone::Info, {}, card);
  note->addText(
      u"Ví dụ minh họa: giá bán và giá nguyên liệu trong trò chơi chỉ để luyện tập. Quán thật còn "
      "phải trừ thuế, phí, bao bì, tiền thuê, lương và các chi phí cố định khác. Hãy dùng mục Tài "
      "chính để tính cho quán của bạn."_s);
  card->body()->addWidget(note);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(12);
  replay_ = new QPushButton(u"Chơi lại ca này"_s, card);
  connect(replay_, &QPushButton::clicked, this, &SummaryPage::replay);
  buttons->addWidget(replay_);
  auto* menu = new QPushButton(u"Về menu trò chơi"_s, card);
  setStyleRole(menu, "brmRole", u"secondary"_s);
  connect(menu, &QPushButton::clicked, this, &SummaryPage::backToMenu);
  buttons->addWidget(menu);
  buttons->addStretch(1);
  card->body()->addLayout(buttons);
  column->addWidget(card);

  // makeLessonLinks may return null, in which case the page has no lesson links.
  if (QWidget* lessons = makeLessonLinks(navigator, this)) {
    lessons->setMaximumWidth(720);
    column->addWidget(lessons);
  }
  column->addStretch(1);
}

void SummaryPage::showSummary(const game::ShiftDef& shift, const game::ShiftSummary& summary,
                              bool newRecord) {
  eyebrow_->setText(u"Tổng kết "_s + shift.name.toLower());
  heading_->setText(u"Phục vụ "_s + QString::number(summary.served) + u'/' +
                    QString::number(summary.total) + u" khách"_s);
  // The clamp keeps the painter between zero and three lit stars. The comment below still receives
  // the unclamped star count.
  lit_ = std::clamp(summary.stars, 0, 3);
  stars_->setAccessibleName(QString::number(lit_) + u" trên 3 sao"_s);
  stars_->update();
  record_->setVisible(newRecord);
  comment_->setText(game::starComment(summary.stars));
  // These entries must stay in ledger order, with the total at kTotalLine. The last line is a
  // count of customers rather than money, so its amount is a plain number.
  const QStringList labels = {
      u"Doanh thu"_s, u"Nguyên liệu của ly đã bán"_s,
      u"Hao hụt ("_s + QString::number(summary.spoiledCups) + u" ly đổ bỏ)"_s,
      u"Còn lại sau nguyên liệu"_s, u"Khách bỏ về"_s};
  const QStringList amounts = {formatVnd(double(summary.revenueVnd)), minus(summary.ingredientsVnd),
                               minus(summary.wastedVnd),
                               formatVnd(double(summary.grossFromIngredientsVnd)),
                               QString::number(summary.left)};
  // Both lists are expected to hold exactly kLedgerLines entries.
  for (int i = 0; i < kLedgerLines; ++i) {
    ledgerLabels_[i]->setText(labels[i]);
    ledgerAmounts_[i]->setText(amounts[i]);
  }
}

// Reads back the label texts, so before the first showSummary every line is just ": ".
QStringList SummaryPage::ledgerTexts() const {
  QStringList out;
  for (int i = 0; i < kLedgerLines; ++i)
    out << ledgerLabels_[i]->text() + u": "_s + ledgerAmounts_[i]->text();
  return out;
}

}  // namespace brelmora
