#include "ui/screens/project/ProjectSiteCards.h"

#include "domain/project/Project.h"
#include "ui/kit/Card.h"
#include "ui/kit/Label.h"
#include "ui/screens/sites/SiteWidgets.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

ProjectSiteCard::ProjectSiteCard(const ProjectSiteText& text, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* card = new Card(this);
  card->body()->setSpacing(8);
  layout->addWidget(card);
  name_ = roleLabel(QString(), u"h3"_s, card);
  name_->setTextFormat(Qt::PlainText);
  card->body()->addWidget(name_);
  address_ = roleLabel(QString(), u"muted"_s, card);
  card->body()->addWidget(address_);
  QList<QString> labels;
  for (const SiteFact& fact : text.facts)
    labels.append(fact.label);
  values_ = addFactRows(card->body(), card, labels);
  showText(text);
}

void ProjectSiteCard::showText(const ProjectSiteText& text) {
  setAccessibleName(text.name);
  name_->setText(text.name);
  address_->setText(text.address);
  for (qsizetype i = 0; i < values_.size() && i < text.facts.size(); ++i)
    values_[i]->setText(text.facts[i].value);
}

QStringList ProjectSiteCard::texts() const {
  QStringList out = {name_->text(), address_->text()};
  for (const QLabel* value : values_)
    out.append(value->accessibleName() + u": "_s + value->text());
  return out;
}

ProjectSiteCards::ProjectSiteCards(QWidget* parent) : QWidget(parent) {
  setObjectName(u"projectSiteCards"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);
  empty_ = new QLabel(u"Chưa có mặt bằng nào trong dự án."_s, this);
  layout->addWidget(empty_);
  cards_ = std::make_unique<KeyedList<ProjectSiteText, ProjectSiteCard>>(
      layout, [](const ProjectSiteText& text) { return text.id; },
      [this](const ProjectSiteText& text) { return new ProjectSiteCard(text, this); },
      [](ProjectSiteCard* card, const ProjectSiteText& text) { card->showText(text); }, 1);
}

ProjectSiteCards::~ProjectSiteCards() = default;

void ProjectSiteCards::showProject(const Project& project) {
  QList<ProjectSiteText> texts;
  for (const Site& site : project.sites)
    texts.append({site.id, site.name, siteAddressLine(site), siteProjectFacts(site)});
  cards_->reconcile(texts);
  empty_->setVisible(project.sites.isEmpty());
}

}  // namespace brelmora
