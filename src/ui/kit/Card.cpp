#include "ui/kit/Card.h"

#include "ui/kit/Icon.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyleOption>
#include <QStylePainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

Card::Card(QWidget* parent) : QFrame(parent) {
  setStyleRole(this, "brmRole", u"card"_s);
  body_ = new QVBoxLayout(this);
  body_->setContentsMargins(20, 18, 20, 18);
  body_->setSpacing(10);
}

LinkCard::LinkCard(const QString& title, const QString& summary, const QString& icon,
                   QWidget* parent)
    : QAbstractButton(parent), title_(title), summary_(summary) {
  setStyleRole(this, "brmRole", u"linkCard"_s);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(title);
  setAccessibleDescription(summary);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(18, 16, 18, 16);
  row->setSpacing(12);
  if (!icon.isEmpty()) {
    auto* mark = new Icon(icon, 22, this);
    setStyleRole(mark, "brmRole", u"cardIcon"_s);
    row->addWidget(mark, 0, Qt::AlignTop);
  }
  auto* texts = new QVBoxLayout;
  texts->setSpacing(4);
  auto* titleLabel = new QLabel(title, this);
  titleLabel->setWordWrap(true);
  setStyleRole(titleLabel, "brmRole", u"cardTitle"_s);
  titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  texts->addWidget(titleLabel);
  if (!summary.isEmpty()) {
    auto* summaryLabel = new QLabel(summary, this);
    summaryLabel->setWordWrap(true);
    setStyleRole(summaryLabel, "brmRole", u"muted"_s);
    summaryLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(summaryLabel);
  }
  // Cards in one row share a height; their text starts at the top.
  texts->addStretch(1);
  row->addLayout(texts, 1);
}

QSize LinkCard::sizeHint() const {
  return layout()->sizeHint();
}
QSize LinkCard::minimumSizeHint() const {
  return layout()->minimumSize();
}
int LinkCard::heightForWidth(int width) const {
  return layout()->totalHeightForWidth(width);
}

void LinkCard::paintEvent(QPaintEvent*) {
  QStyleOption option;
  option.initFrom(this);
  QStylePainter painter(this);
  painter.drawPrimitive(QStyle::PE_Widget, option);
}

void LinkCard::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

}  // namespace brelmora
