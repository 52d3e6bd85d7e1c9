#pragma once

#include "ui/shell/ProjectScreen.h"

class QLabel;

namespace brelmora {

class FileDialogService;
class MessageService;
class ProjectOverview;
class ProjectSiteCards;
class WorkbookTab;
class SectionPage;
class TabStrip;
struct ProjectTab;

// What answers a tab's yes/no prompts and save dialogs; null uses the host's.
struct ProjectPageDialogs {
  MessageService* messages = nullptr;
  FileDialogService* files = nullptr;
};

// "/project" and "/project/{tab}": eyebrow, the project's name, the tab bar and the chosen tab.
// An address fragment naming a gate card or a gate item opens the collapsible that holds it.
class ProjectPageScreen : public ProjectScreen {
  Q_OBJECT

 public:
  ProjectPageScreen(ScreenContext& context, const ProjectTab& tab, ProjectPageDialogs dialogs = {},
                    QWidget* parent = nullptr);

  void showLocation(const RouteMatch& match) override;

  TabStrip* tabStrip() const { return strip_; }
  ProjectOverview* overview() const { return overview_; }
  SectionPage* section() const { return section_; }
  // The sites tab's cards; null on other tabs.
  ProjectSiteCards* siteCards() const { return siteCards_; }
  // The content of a workbook tab, or null.
  WorkbookTab* workbook() const { return workbook_; }

 protected:
  QWidget* createContent() override;
  void refresh(const Project& project) override;
  // Without a project the page shows the start page.
  QWidget* createNoProjectView() override;

 private:
  // Opens the folds around the element the fragment names; returns it, or null.
  QWidget* openFragment();

  const ProjectTab& tab_;
  ProjectPageDialogs dialogs_;
  QString fragment_;
  bool revealed_ = true;
  QLabel* name_ = nullptr;
  TabStrip* strip_ = nullptr;
  ProjectOverview* overview_ = nullptr;
  SectionPage* section_ = nullptr;
  ProjectSiteCards* siteCards_ = nullptr;
  WorkbookTab* workbook_ = nullptr;
};

}  // namespace brelmora
