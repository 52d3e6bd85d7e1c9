#pragma once

#include "ui/screens/start/JourneyFormScreen.h"

#include <QHash>

namespace brelmora {

class ChoiceButtons;
class Collapsible;
class DateField;
class NumberField;
class TextField;

// Journey B, "Tôi đã có / sắp có quán": starts a project from the site and the current stage.
class HasShopJourneyScreen : public JourneyFormScreen {
  Q_OBJECT

 public:
  explicit HasShopJourneyScreen(ScreenContext& context);

  NumberField* numberField(const QString& name) const { return numbers_.value(name); }
  Collapsible* moreSection() const { return more_; }

 protected:
  bool checkAnswers() override;
  Project build(const CreationContext& creation) override;

 private:
  NumberField* addNumber(const char* name, const QString& label, const QString& unit, bool decimal,
                         QWidget* parent, const QString& hint = {});
  JourneyBNumberTexts numberTexts() const;

  TextField* name_ = nullptr;
  ChoiceButtons* stage_ = nullptr;
  TextField* address_ = nullptr;
  TextField* area_ = nullptr;
  TextField* concept_ = nullptr;
  DateField* openingDate_ = nullptr;
  Collapsible* more_ = nullptr;
  QHash<QString, NumberField*> numbers_;
  // The numbers as read by the last successful check.
  JourneyBAnswers checked_;
};

}  // namespace brelmora
