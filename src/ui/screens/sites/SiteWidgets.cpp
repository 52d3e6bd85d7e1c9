#include "ui/screens/sites/SiteWidgets.h"

#include "ui/kit/Card.h"
#include "ui/kit/Heading.h"
#include "ui/kit/Theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

Card* addSiteCard(QVBoxLayout* layout, QWidget* parent, const QString& title,
                  const QString& intro) {
  auto* card = new Card(parent);
  card->setAccessibleName(title);
  card->body()->setSpacing(10);
  if (!title.isEmpty()) addHeading(card->body(), card, title, HeadingLevel::Section, intro);
  layout->addWidget(card);
  return card;
}

QList<QLabel*> addFactRows(QVBoxLayout* layout, QWidget* parent, const QList<QString>& labels) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(6);
  QList<QLabel*> values;
  for (int row = 0; row < labels.size(); ++row) {
    auto* label = new QLabel(labels[row], parent);
    setStyleRole(label, "brmRole", u"muted"_s);
    grid->addWidget(label, row, 0, Qt::AlignTop);
    auto* value = new QLabel(parent);
    value->setWordWrap(true);
    value->setAccessibleName(labels[row]);
    setStyleRole(value, "brmRole", u"strong"_s);
    grid->addWidget(value, row, 1, Qt::AlignTop);
    values.append(value);
  }
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  return values;
}

}  // namespace brelmora
