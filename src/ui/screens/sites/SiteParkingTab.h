#pragma once

#include "ui/screens/sites/SiteServices.h"

#include <QWidget>

namespace brelmora {

class SourcedNumberField;
class TextField;
struct Site;

// "Chỗ để xe": how many motorbikes fit, with its source, and notes on the pavement and access.
class SiteParkingTab : public QWidget {
  Q_OBJECT

 public:
  explicit SiteParkingTab(const SiteServices& services, QWidget* parent = nullptr);

  void showSite(const Site& site);

  SourcedNumberField* capacityField() const { return capacity_; }
  TextField* notesField() const { return notes_; }

 private:
  SiteServices services_;
  QString siteId_;
  SourcedNumberField* capacity_ = nullptr;
  TextField* notes_ = nullptr;
};

}  // namespace brelmora
