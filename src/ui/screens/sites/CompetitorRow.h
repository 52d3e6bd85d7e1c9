#pragma once

#include "domain/project/Project.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace brelmora {

class Badge;

// One competitor: name, a badge with its type, " · " distance, price note and source, "Xóa".
class CompetitorRow : public QWidget {
  Q_OBJECT

 public:
  explicit CompetitorRow(const Competitor& competitor, QWidget* parent = nullptr);

  void showCompetitor(const Competitor& competitor);

  QLabel* nameLabel() const { return name_; }
  Badge* typeBadge() const { return type_; }
  QLabel* detailsLabel() const { return details_; }
  QPushButton* removeButton() const { return remove_; }

 signals:
  void removeRequested(const QString& competitorId);

 private:
  QString id_;
  QLabel* name_ = nullptr;
  Badge* type_ = nullptr;
  QLabel* details_ = nullptr;
  QPushButton* remove_ = nullptr;
};

}  // namespace brelmora
