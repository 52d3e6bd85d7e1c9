#pragma once

#include "ui/shell/ProjectScreen.h"

namespace brelmora {

class OpeningPage;

// "/opening": the dated opening plan, its checklist, the soft-opening log and the first 90 days.
class OpeningScreen : public ProjectScreen {
  Q_OBJECT

 public:
  explicit OpeningScreen(ScreenContext& context, QWidget* parent = nullptr);

  // Null until there is a project.
  OpeningPage* openingPage() const { return page_; }

 protected:
  QWidget* createContent() override;
  QWidget* createNoProjectView() override;
  void refresh(const Project& project) override;

 private:
  OpeningPage* page_ = nullptr;
};

}  // namespace brelmora
