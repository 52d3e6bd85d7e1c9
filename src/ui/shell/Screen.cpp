#include "ui/shell/Screen.h"

#include "ui/kit/Heading.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

Screen::Screen(ScreenContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  page_ = new QVBoxLayout(this);
  page_->setContentsMargins(40, 36, 40, 36);
  page_->setSpacing(16);
}

void Screen::showLocation(const RouteMatch&) {}

void Screen::addHeading(const QString& heading, const QString& intro) {
  brelmora::addHeading(page_, this, heading, HeadingLevel::Page, intro);
}

void ScreenRegistry::add(const QString& pattern, ScreenFactory factory) {
  factories_.insert(pattern, std::move(factory));
}

Screen* ScreenRegistry::create(ScreenContext& context, const RouteMatch& match) const {
  if (!match.matched()) return nullptr;
  const auto it = factories_.constFind(match.pattern);
  if (it == factories_.cend()) return nullptr;
  return it.value()(context, match);
}

}  // namespace brelmora
