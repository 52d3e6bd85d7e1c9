#pragma once

#include "ui/shell/ProjectScreen.h"

#include <memory>

namespace brelmora {

class MenuAnalysisCache;
class MenuPage;
class MessageService;

// "/menu": the ingredient library, the recipes and their costs, and the menu metrics.
class MenuScreen : public ProjectScreen {
  Q_OBJECT

 public:
  // `messages` answers the yes/no prompts; null uses the host's. Without either, dishes cannot
  // be deleted (nothing could confirm it).
  explicit MenuScreen(ScreenContext& context, MessageService* messages = nullptr,
                      QWidget* parent = nullptr);
  ~MenuScreen() override;

  // Null until there is a project.
  MenuPage* menuPage() const { return page_; }

 protected:
  QWidget* createContent() override;
  void refresh(const Project& project) override;

 private:
  MessageService* messages_;
  // One analysis per version for the menu page and the gate items under it.
  std::unique_ptr<MenuAnalysisCache> menu_;
  MenuPage* page_ = nullptr;
};

}  // namespace brelmora
