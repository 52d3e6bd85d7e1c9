#include "ui/screens/opening/WorkstreamToggle.h"

#include "domain/format/Display.h"
#include "domain/opening/CommandCenter.h"
#include "domain/project/Codes.h"
#include "ui/kit/Label.h"
#include "ui/kit/ProgressBar.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyleOption>
#include <QStylePainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

WorkstreamToggle::WorkstreamToggle(const QString& workstream, QWidget* parent)
    : QAbstractButton(parent), workstream_(workstream) {
  setObjectName(u"board-"_s + workstream);
  setCheckable(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setStyleRole(this, "brmRole", u"toggleCard"_s);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(6);
  label_ = roleLabel(QString(), u"strong"_s, this);
  layout->addWidget(label_);
  bar_ = new ProgressBar(u"Tiến độ "_s + workstreams().label(workstream), this);
  layout->addWidget(bar_);
  auto* line = new QHBoxLayout;
  line->setSpacing(0);
  done_ = new QLabel(this);
  line->addWidget(done_);
  overdue_ = roleLabel(QString(), u"error"_s, this);
  overdue_->setWordWrap(false);
  line->addWidget(overdue_);
  line->addStretch(1);
  layout->addLayout(line);
  next_ = roleLabel(QString(), u"muted"_s, this);
  layout->addWidget(next_);
  layout->addStretch(1);
  // The labels are part of the button: clicks on them press it.
  for (QWidget* child : findChildren<QWidget*>())
    child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WorkstreamToggle::showEntry(const WorkstreamBoardEntry& entry) {
  label_->setText(entry.label);
  bar_->setPercent(entry.total > 0 ? 100.0 * entry.done / entry.total : 0.0);
  done_->setText(formatNumber(entry.done) + u"/"_s + formatNumber(entry.total) + u" việc xong"_s);
  overdue_->setVisible(entry.overdue > 0);
  overdue_->setText(u" · "_s + formatNumber(entry.overdue) + u" trễ"_s);
  next_->setText(entry.next ? u"Tiếp: "_s + entry.next->title : u"Đã xong các việc."_s);
  setAccessibleName(entry.label);
  setAccessibleDescription(done_->text() + (entry.overdue > 0 ? overdue_->text() : QString()) +
                           u". "_s + next_->text());
}

QSize WorkstreamToggle::sizeHint() const {
  return layout()->sizeHint();
}

QSize WorkstreamToggle::minimumSizeHint() const {
  return layout()->minimumSize();
}

int WorkstreamToggle::heightForWidth(int width) const {
  return layout()->totalHeightForWidth(width);
}

void WorkstreamToggle::paintEvent(QPaintEvent*) {
  QStyleOption option;
  option.initFrom(this);
  if (isChecked()) option.state |= QStyle::State_On;
  QStylePainter painter(this);
  painter.drawPrimitive(QStyle::PE_Widget, option);
}

void WorkstreamToggle::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

}  // namespace brelmora
