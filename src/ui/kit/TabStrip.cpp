#include "ui/kit/TabStrip.h"
#include "ui/kit/ButtonText.h"

#include "ui/kit/FlowLayout.h"
#include "ui/kit/Theme.h"
#include "ui/shell/Navigator.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace brelmora {

TabStrip::TabStrip(QList<TabSpec> tabs, const QString& defaultId, QWidget* parent)
    : QWidget(parent), tabs_(std::move(tabs)), default_(defaultId) {
  setAttribute(Qt::WA_StyledBackground);
  setStyleRole(this, "brmRole", u"tabStrip"_s);
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  // Many tabs wrap onto a second row rather than cut their labels.
  auto* row = new FlowLayout(this, 4);
  row->setContentsMargins(4, 4, 4, 4);
  for (const TabSpec& tab : tabs_) {
    auto* button = new QPushButton(literalButtonText(tab.label), this);
    button->setCheckable(true);
    button->setAutoDefault(false);
    button->setAccessibleName(tab.label);
    setStyleRole(button, "brmRole", u"tab"_s);
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, id = tab.id] { choose(id); });
    row->addWidget(button);
    buttons_.append(button);
  }
  select(default_);
}

QPushButton* TabStrip::button(const QString& id) const {
  for (qsizetype i = 0; i < tabs_.size(); ++i) {
    if (tabs_.at(i).id == id) return buttons_.at(i);
  }
  return nullptr;
}

void TabStrip::bindTo(Navigator& navigator) {
  navigator_ = &navigator;
  showLocation(navigator.current());
  connect(&navigator, &Navigator::locationChanged, this,
          [this](const Location& location) { showLocation(location); });
}

void TabStrip::bindToPaths(Navigator& navigator, std::function<QString(const QString&)> pathOf) {
  navigator_ = &navigator;
  pathOf_ = std::move(pathOf);
}

void TabStrip::showLocation(const Location& location) {
  const QString wanted = location.queryValue(QString::fromUtf16(kQueryKey)).value_or(QString());
  select(button(wanted) != nullptr ? wanted : default_);
}

void TabStrip::select(const QString& id) {
  const bool changed = id != current_;
  current_ = id;
  for (qsizetype i = 0; i < tabs_.size(); ++i) {
    const bool on = tabs_.at(i).id == id;
    buttons_.at(i)->setChecked(on);
    // Click focus keeps the other tabs out of the Tab order.
    buttons_.at(i)->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
  }
  if (changed) emit currentChanged(id);
}

void TabStrip::choose(const QString& id) {
  select(id);
  if (navigator_ != nullptr && pathOf_) {
    navigator_->replace(Location::parse(pathOf_(id)));
    return;
  }
  if (navigator_ != nullptr) {
    const std::optional<QString> value = id == default_ ? std::nullopt : std::optional<QString>(id);
    Location next = navigator_->current().withQuery(QString::fromUtf16(kQueryKey), value);
    next.fragment.clear();
    navigator_->replace(next);
  }
}

bool TabStrip::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && !tabs_.isEmpty()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const qsizetype at = buttons_.indexOf(qobject_cast<QPushButton*>(watched));
    if (at >= 0 && (key == Qt::Key_Left || key == Qt::Key_Right)) {
      const qsizetype count = tabs_.size();
      const qsizetype next = (at + (key == Qt::Key_Right ? 1 : count - 1)) % count;
      choose(tabs_.at(next).id);
      buttons_.at(next)->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace brelmora
