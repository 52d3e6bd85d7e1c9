#pragma once

#include "ui/kit/Card.h"
#include "ui/screens/sites/SiteServices.h"

#include <optional>

class QPushButton;

namespace brelmora {

class ChoiceButtons;
class TextField;
struct InspectionItem;

// One aspect of the self-inspection: its title and hint, "Ổn", "Có vấn đề" or "Không áp dụng";
// once recorded, "Chưa kiểm tra" and a note. A block with an issue is highlighted.
class InspectionBlock : public Card {
  Q_OBJECT

 public:
  InspectionBlock(const SiteServices& services, const QString& category, QWidget* parent = nullptr);

  // The site's entry for this category; null when not inspected yet.
  void showItem(const QString& siteId, const InspectionItem* item);

  ChoiceButtons* statusChoices() const { return status_; }
  QPushButton* clearButton() const { return clear_; }
  TextField* noteField() const { return note_; }
  bool highlighted() const;

 private:
  SiteServices services_;
  QString category_;
  QString siteId_;
  ChoiceButtons* status_ = nullptr;
  QPushButton* clear_ = nullptr;
  TextField* note_ = nullptr;
};

}  // namespace brelmora
