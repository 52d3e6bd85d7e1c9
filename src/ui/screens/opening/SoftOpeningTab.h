#pragma once

#include "ui/kit/Card.h"
#include "ui/screens/opening/OpeningServices.h"

namespace brelmora {

class NumberField;
class SavedDateField;
class TextField;

// "Khai trương thử": the soft-opening day and the log of its hard numbers, each field saved on
// its own. These are the evidence the grand-opening gate checks.
class SoftOpeningTab : public Card {
  Q_OBJECT

 public:
  explicit SoftOpeningTab(const OpeningServices& services, QWidget* parent = nullptr);

  void showProject(const Project& project);

  SavedDateField* softOpeningDate() const { return date_; }
  NumberField* orderErrors() const { return orderErrors_; }
  NumberField* averageTicket() const { return averageTicket_; }
  NumberField* ticketTime() const { return ticketTime_; }
  NumberField* stockouts() const { return stockouts_; }
  NumberField* waste() const { return waste_; }
  TextField* staffIssues() const { return staffIssues_; }
  TextField* customerFeedback() const { return feedback_; }

 private:
  OpeningServices services_;
  SavedDateField* date_ = nullptr;
  NumberField* orderErrors_ = nullptr;
  NumberField* averageTicket_ = nullptr;
  NumberField* ticketTime_ = nullptr;
  NumberField* stockouts_ = nullptr;
  NumberField* waste_ = nullptr;
  TextField* staffIssues_ = nullptr;
  TextField* feedback_ = nullptr;
};

}  // namespace brelmora
