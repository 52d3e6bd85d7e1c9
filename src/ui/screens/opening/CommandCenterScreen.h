#pragma once

#include "ui/shell/ProjectScreen.h"

namespace brelmora {

class CommandCenterPage;

// "/studio/khai-truong": the opening command center over the opening plan and its gates.
class CommandCenterScreen : public ProjectScreen {
  Q_OBJECT

 public:
  explicit CommandCenterScreen(ScreenContext& context, QWidget* parent = nullptr);

  // Null until there is a project.
  CommandCenterPage* page() const { return page_; }

 protected:
  QWidget* createContent() override;
  QWidget* createNoProjectView() override;
  void refresh(const Project& project) override;

 private:
  CommandCenterPage* page_ = nullptr;
};

}  // namespace brelmora
