#pragma once

#include "domain/sites/SiteListText.h"
#include "ui/kit/KeyedList.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace brelmora {

class Card;
struct Project;

// A site as the project page shows it: name, address and the sourced facts.
struct ProjectSiteText {
  QString id;
  QString name;
  QString address;
  QList<SiteFact> facts;
  bool operator==(const ProjectSiteText&) const = default;
};

// One read-only card of a site on the project page.
class ProjectSiteCard : public QWidget {
  Q_OBJECT

 public:
  explicit ProjectSiteCard(const ProjectSiteText& text, QWidget* parent = nullptr);
  void showText(const ProjectSiteText& text);

  QStringList texts() const;

 private:
  QLabel* name_ = nullptr;
  QLabel* address_ = nullptr;
  QList<QLabel*> values_;
};

// The sites tab's content: one read-only card per site; editing is on the site pages.
class ProjectSiteCards : public QWidget {
  Q_OBJECT

 public:
  explicit ProjectSiteCards(QWidget* parent = nullptr);
  ~ProjectSiteCards() override;

  void showProject(const Project& project);

  QLabel* emptyLabel() const { return empty_; }
  ProjectSiteCard* card(const QString& siteId) const { return cards_->row(siteId); }

 private:
  QLabel* empty_ = nullptr;
  std::unique_ptr<KeyedList<ProjectSiteText, ProjectSiteCard>> cards_;
};

}  // namespace brelmora
