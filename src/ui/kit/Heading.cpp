#include "ui/kit/Heading.h"

#include "ui/kit/Theme.h"

#include <QBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace brelmora {

QLabel* addHeading(QBoxLayout* layout, QWidget* parent, const QString& text, HeadingLevel level,
                   const QString& intro) {
  auto* title = new QLabel(text, parent);
  title->setWordWrap(true);
  title->setAccessibleName(text);
  const QString role = level == HeadingLevel::Page      ? u"h1"_s
                       : level == HeadingLevel::Section ? u"h2"_s
                                                        : u"h3"_s;
  setStyleRole(title, "brmRole", role);
  layout->addWidget(title);
  if (!intro.isEmpty()) {
    auto* text = new QLabel(intro, parent);
    text->setWordWrap(true);
    setStyleRole(text, "brmRole", u"muted"_s);
    layout->addWidget(text);
  }
  return title;
}

}  // namespace brelmora
