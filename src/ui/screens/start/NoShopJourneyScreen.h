#pragma once

#include "ui/screens/start/JourneyFormScreen.h"

namespace brelmora {

class ChoiceButtons;
class ChoiceField;
class TextField;

// Journey A, "Tôi chưa có quán": starts a project from the idea.
class NoShopJourneyScreen : public JourneyFormScreen {
  Q_OBJECT

 public:
  explicit NoShopJourneyScreen(ScreenContext& context);

 protected:
  Project build(const CreationContext& creation) override;

 private:
  TextField* name_ = nullptr;
  TextField* area_ = nullptr;
  ChoiceButtons* budget_ = nullptr;
  ChoiceField* model_ = nullptr;
  TextField* customer_ = nullptr;
  ChoiceButtons* siteStatus_ = nullptr;
  TextField* goal_ = nullptr;
};

}  // namespace brelmora
