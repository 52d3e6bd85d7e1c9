#include "ui/screens/project/ProjectPageScreen.h"

#include "domain/project/Project.h"
#include "storage/ProjectProvider.h"
#include "ui/HostServices.h"
#include "ui/kit/Card.h"
#include "ui/kit/Collapsible.h"
#include "ui/kit/TabStrip.h"
#include "ui/kit/Theme.h"
#include "ui/project/FounderFieldEditor.h"
#include "ui/screens/project/ProjectOverview.h"
#include "ui/screens/project/ProjectSiteCards.h"
#include "ui/screens/project/ProjectTabs.h"
#include "ui/screens/start/StartPage.h"
#include "ui/screens/workbook/WorkbookServices.h"
#include "ui/screens/workbook/WorkbookTab.h"
#include "ui/sections/SectionPage.h"
#include "ui/shell/Shell.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// The founder fields each tab edits in its own content.
QStringList founderKeysOf(const QString& tabId) {
  if (tabId == u"business-model") return {u"founder.preferredModel"_s, u"founder.concept"_s};
  if (tabId == u"customer") return {u"founder.targetCustomer"_s};
  return {};
}

}  // namespace

ProjectPageScreen::ProjectPageScreen(ScreenContext& context, const ProjectTab& tab,
                                     ProjectPageDialogs dialogs, QWidget* parent)
    : ProjectScreen(context, parent), tab_(tab), dialogs_(dialogs) {
  if (context.host != nullptr) {
    if (dialogs_.messages == nullptr) dialogs_.messages = &context.host->messages();
    if (dialogs_.files == nullptr) dialogs_.files = &context.host->fileDialogs();
  }
  setObjectName(u"projectPage"_s);
  follow();
}

QWidget* ProjectPageScreen::createNoProjectView() {
  return createStartPage(navigator());
}

QWidget* ProjectPageScreen::createContent() {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  auto* eyebrow = new QLabel(u"Dự án của tôi"_s, box);
  setStyleRole(eyebrow, "brmRole", u"eyebrow"_s);
  layout->addWidget(eyebrow);
  name_ = new QLabel(box);
  name_->setWordWrap(true);
  setStyleRole(name_, "brmRole", u"h1"_s);
  layout->addWidget(name_);

  QList<TabSpec> specs;
  for (const ProjectTab& tab : projectTabs())
    specs.append({tab.id, tab.label});
  strip_ = new TabStrip(specs, tab_.id, box);
  strip_->setAccessibleName(u"Các mục của dự án"_s);
  strip_->bindToPaths(navigator(), [](const QString& id) {
    return id.isEmpty() ? paths::str(paths::kProject) : projectTabPath(id);
  });
  layout->addWidget(strip_);

  if (tab_.id.isEmpty()) {
    overview_ = new ProjectOverview(context(), box);
    layout->addWidget(overview_);
  } else {
    section_ = new SectionPage(context(), tab_.section, box);
    const QStringList keys = founderKeysOf(tab_.id);
    if (!keys.isEmpty()) {
      auto* card = new Card(section_);
      for (const QString& key : keys)
        card->body()->addWidget(new FounderFieldEditor(provider(), key, card));
      section_->content()->addWidget(card);
    }
    if (tab_.id == u"sites") {
      siteCards_ = new ProjectSiteCards(section_);
      section_->content()->addWidget(siteCards_);
    }
    const WorkbookServices services{&provider(), &navigator(), dialogs_.messages, dialogs_.files,
                                    &context()};
    workbook_ = createWorkbookTab(tab_.id, services, section_);
    if (workbook_ != nullptr) section_->content()->addWidget(workbook_);
    layout->addWidget(section_);
  }
  return box;
}

void ProjectPageScreen::refresh(const Project& project) {
  name_->setText(project.name);
  if (overview_ != nullptr) overview_->showProject(project);
  if (siteCards_ != nullptr) siteCards_->showProject(project);
  if (workbook_ != nullptr) workbook_->showProject(project);
  if (!revealed_) {
    // An address that arrived while the project was loading: the shell found nothing to scroll
    // to then, so the page does it once its content exists.
    revealed_ = true;
    if (QWidget* target = openFragment()) {
      QTimer::singleShot(0, target, [target] { scrollToTop(target); });
    }
  }
}

void ProjectPageScreen::showLocation(const RouteMatch& match) {
  fragment_ = match.location.fragment;
  // With the content shown, the shell scrolls to the element after this.
  revealed_ = view() == View::Content;
  openFragment();
}

QWidget* ProjectPageScreen::openFragment() {
  if (fragment_.isEmpty() || view() != View::Content) return nullptr;
  QWidget* target = findChild<QWidget*>(fragment_);
  if (target == nullptr) return nullptr;
  // Open the element itself when it folds, and every fold around it.
  for (QWidget* at = target; at != nullptr && at != this; at = at->parentWidget()) {
    if (auto* fold = qobject_cast<Collapsible*>(at)) fold->setExpanded(true);
  }
  return target;
}

}  // namespace brelmora
