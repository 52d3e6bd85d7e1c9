#pragma once

#include "ui/shell/ProjectScreen.h"

#include <memory>

namespace brelmora {

class MenuAnalysisCache;
class SiteListPage;

// "/site": the candidate sites of the project, each as a card, and the form that adds one.
class SiteListScreen : public ProjectScreen {
  Q_OBJECT

 public:
  explicit SiteListScreen(ScreenContext& context, QWidget* parent = nullptr);
  ~SiteListScreen() override;

  // Null until there is a project.
  SiteListPage* listPage() const { return page_; }

 protected:
  QWidget* createContent() override;
  QWidget* createNoProjectView() override;
  void refresh(const Project& project) override;

 private:
  std::unique_ptr<MenuAnalysisCache> menu_;
  SiteListPage* page_ = nullptr;
};

}  // namespace brelmora
