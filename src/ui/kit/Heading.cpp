#include "ui/kit/Heading.h"

#include "ui/kit/Label.h"

#include <QBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace brelmora {

QLabel* addHeading(QBoxLayout* layout, QWidget* parent, const QString& text, HeadingLevel level,
                   const QString& intro) {
  const QString role = level == HeadingLevel::Page      ? u"h1"_s
                       : level == HeadingLevel::Section ? u"h2"_s
                                                        : u"h3"_s;
  QLabel* title = roleLabel(text, role, parent);
  title->setAccessibleName(text);
  layout->addWidget(title);
  if (!intro.isEmpty()) layout->addWidget(roleLabel(intro, u"muted"_s, parent));
  return title;
}

}  // namespace brelmora
