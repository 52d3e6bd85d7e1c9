/*
 * Declares the competitors tab. It owns its rows through a KeyedList keyed by competitor id and
 * remembers the site it last showed, and its accessors expose the tab's widgets and rows.
 */
#pragma once

#include "domain/project/Project.h"
#include "ui/kit/KeyedList.h"
#include "ui/screens/sites/CompetitorRow.h"
#include "ui/screens/sites/SiteServices.h"

#include <QWidget>

#include <memory>
#include <variant>

class QLabel;
class QPushButton;

namespace brelmora {

class ChoiceField;
class FormError;
class InputField;

// "Đối thủ": the shops around the site, and the form that adds one.
class SiteCompetitorsTab : public QWidget {
  Q_OBJECT

 public:
  explicit SiteCompetitorsTab(const SiteServices& services, QWidget* parent = nullptr);
  ~SiteCompetitorsTab() override;

  void showSite(const Site& site);

  QLabel* emptyLabel() const { return empty_; }
  // Looks a row up in the keyed list by competitor id.
  CompetitorRow* row(const QString& competitorId) const { return rows_->row(competitorId); }
  qsizetype rowCount() const { return rows_->size(); }
  InputField* nameInput() const { return name_; }
  ChoiceField* typeChoice() const { return type_; }
  InputField* distanceInput() const { return distance_; }
  InputField* priceInput() const { return price_; }
  QPushButton* addButton() const { return add_; }
  FormError* addError() const { return error_; }

 private:
  std::variant<QString, QFuture<void>> addFromForm();

  SiteServices services_;
  // Empty until showSite is called; removals and additions save against whatever it holds.
  QString siteId_;
  QLabel* empty_ = nullptr;
  // Created in the constructor, and the row accessors and showSite dereference it without a check.
  std::unique_ptr<KeyedList<Competitor, CompetitorRow>> rows_;
  InputField* name_ = nullptr;
  ChoiceField* type_ = nullptr;
  InputField* distance_ = nullptr;
  InputField* price_ = nullptr;
  QPushButton* add_ = nullptr;
  FormError* error_ = nullptr;
};

}  // namespace brelmora
