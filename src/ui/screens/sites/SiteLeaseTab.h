#pragma once

#include "ui/screens/sites/SiteServices.h"

#include <QWidget>

class QCheckBox;

namespace brelmora {

class ChoiceField;
class NumberField;
class TextField;
struct Site;

// "Hợp đồng thuê": term, yearly increase, deposit in months, renovation, the lessor's papers and
// notes.
class SiteLeaseTab : public QWidget {
  Q_OBJECT

 public:
  explicit SiteLeaseTab(const SiteServices& services, QWidget* parent = nullptr);

  void showSite(const Site& site);

  NumberField* termField() const { return term_; }
  NumberField* escalationField() const { return escalation_; }
  NumberField* depositField() const { return deposit_; }
  ChoiceField* renovationChoice() const { return renovation_; }
  QCheckBox* ownershipBox() const { return ownership_; }
  TextField* notesField() const { return notes_; }

 private:
  QFuture<void> saveLease(std::function<void(LeaseTerms&)> change) const;

  SiteServices services_;
  QString siteId_;
  NumberField* term_ = nullptr;
  NumberField* escalation_ = nullptr;
  NumberField* deposit_ = nullptr;
  ChoiceField* renovation_ = nullptr;
  QCheckBox* ownership_ = nullptr;
  TextField* notes_ = nullptr;
};

}  // namespace brelmora
