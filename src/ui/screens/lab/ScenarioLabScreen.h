#pragma once

#include "ui/shell/ProjectScreen.h"

namespace brelmora {

class ScenarioLabPage;

// "/studio/tai-chinh": try changed finance assumptions against the project's own figures.
class ScenarioLabScreen : public ProjectScreen {
  Q_OBJECT

 public:
  explicit ScenarioLabScreen(ScreenContext& context, QWidget* parent = nullptr);

  // Null until there is a project.
  ScenarioLabPage* labPage() const { return page_; }

 protected:
  QWidget* createContent() override;
  void refresh(const Project& project) override;
  QString noProjectText() const override;

 private:
  ScenarioLabPage* page_ = nullptr;
};

}  // namespace brelmora
