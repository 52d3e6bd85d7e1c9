#include "ui/kit/Notice.h"

#include "ui/kit/Icon.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

QString toneName(Tone tone) {
  switch (tone) {
    case Tone::Info:
      return u"info"_s;
    case Tone::Success:
      return u"success"_s;
    case Tone::Warning:
      return u"warning"_s;
    case Tone::Danger:
      return u"danger"_s;
  }
  return u"info"_s;
}

namespace {

QString iconFor(Tone tone) {
  switch (tone) {
    case Tone::Success:
      return u"check"_s;
    case Tone::Warning:
    case Tone::Danger:
      return u"alert"_s;
    case Tone::Info:
      break;
  }
  return u"document"_s;
}

}  // namespace

Notice::Notice(Tone tone, const QString& title, QWidget* parent) : QFrame(parent), tone_(tone) {
  setProperty("tone", toneName(tone));
  setStyleRole(this, "brmRole", u"notice"_s);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 14, 16, 14);
  row->setSpacing(12);
  auto* icon = new Icon(iconFor(tone), 22, this);
  icon->setProperty("tone", toneName(tone));
  setStyleRole(icon, "brmRole", u"noticeIcon"_s);
  row->addWidget(icon, 0, Qt::AlignTop);
  body_ = new QVBoxLayout;
  body_->setSpacing(6);
  row->addLayout(body_, 1);
  if (!title.isEmpty()) {
    QLabel* heading = addText(title);
    setStyleRole(heading, "brmRole", u"strong"_s);
    setAccessibleName(title);
  }
}

QLabel* Notice::addText(const QString& text) {
  auto* label = new QLabel(text, this);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  body_->addWidget(label);
  return label;
}

QStringList Notice::texts() const {
  QStringList out;
  for (int i = 0; i < body_->count(); ++i) {
    if (auto* label = qobject_cast<QLabel*>(body_->itemAt(i)->widget())) out.append(label->text());
  }
  return out;
}

}  // namespace brelmora
