/*
 * Draws one competitor as a single horizontal row and turns its "Xóa" button into a
 * removeRequested signal that carries the competitor's id. The constructor builds the widgets once
 * and showCompetitor refills them, so a row can be updated in place.
 */
#include "ui/screens/sites/CompetitorRow.h"

#include "domain/project/Codes.h"
#include "domain/sites/SiteDetailText.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace brelmora {

CompetitorRow::CompetitorRow(const Competitor& competitor, QWidget* parent)
    : QWidget(parent), id_(competitor.id) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  name_ = new QLabel(this);
  // Plain text, so a name typed by the user is never read as markup.
  name_->setTextFormat(Qt::PlainText);
  setStyleRole(name_, "brmRole", u"strong"_s);
  layout->addWidget(name_);
  type_ = new Badge(QString(), Tone::Info, this);
  layout->addWidget(type_, 0, Qt::AlignVCenter);
  details_ = new QLabel(this);
  details_->setTextFormat(Qt::PlainText);
  details_->setWordWrap(true);
  setStyleRole(details_, "brmRole", u"muted"_s);
  layout->addWidget(details_, 1);
  remove_ = new QPushButton(u"Xóa"_s, this);
  remove_->setAutoDefault(false);
  setStyleRole(remove_, "brmRole", u"secondary"_s);
  connect(remove_, &QPushButton::clicked, this, [this] { emit removeRequested(id_); });
  layout->addWidget(remove_, 0, Qt::AlignVCenter);
  showCompetitor(competitor);
}

void CompetitorRow::showCompetitor(const Competitor& competitor) {
  name_->setText(competitor.name);
  type_->setText(competitorTypes().label(competitor.type));
  QString details;
  // Each part gets the separator in front, so the text starts with it: parts A and B give " · A ·
  // B". An empty list leaves an empty label.
  for (const QString& part : competitorDetails(competitor))
    details += u" · "_s + part;
  details_->setText(details);
  // The accessible name carries the competitor's name, so the rows' remove buttons can be told
  // apart by screen readers.
  remove_->setAccessibleName(u"Xóa "_s + competitor.name);
}

}  // namespace brelmora
