#pragma once

#include "ui/shell/ProjectScreen.h"

class QLabel;

namespace brelmora {

class ProjectOverview;
class SectionPage;
class TabStrip;
struct ProjectTab;

// "/project" and "/project/{tab}": eyebrow, the project's name, the tab bar and the chosen tab.
// An address fragment naming a gate card or a gate item opens the collapsible that holds it.
class ProjectPageScreen : public ProjectScreen {
  Q_OBJECT

 public:
  ProjectPageScreen(ScreenContext& context, const ProjectTab& tab, QWidget* parent = nullptr);

  void showLocation(const RouteMatch& match) override;

  TabStrip* tabStrip() const { return strip_; }
  ProjectOverview* overview() const { return overview_; }
  SectionPage* section() const { return section_; }

 protected:
  QWidget* createContent() override;
  void refresh(const Project& project) override;
  // Without a project the page should show the start page; until that screen is wired in,
  // this keeps the default prompt.
  QWidget* createNoProjectView() override;

 private:
  // Opens the folds around the element the fragment names; returns it, or null.
  QWidget* openFragment();

  const ProjectTab& tab_;
  QString fragment_;
  bool revealed_ = true;
  QLabel* name_ = nullptr;
  TabStrip* strip_ = nullptr;
  ProjectOverview* overview_ = nullptr;
  SectionPage* section_ = nullptr;
};

}  // namespace brelmora
