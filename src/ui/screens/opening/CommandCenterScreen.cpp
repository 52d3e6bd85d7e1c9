#include "ui/screens/opening/CommandCenterScreen.h"

#include "ui/kit/Label.h"
#include "ui/screens/opening/CommandCenterPage.h"
#include "ui/screens/opening/OpeningServices.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace brelmora {

CommandCenterScreen::CommandCenterScreen(ScreenContext& context, QWidget* parent)
    : ProjectScreen(context, parent) {
  setObjectName(u"commandCenterScreen"_s);
  follow();
}

QWidget* CommandCenterScreen::createNoProjectView() {
  auto* text = roleLabel(u"Hãy tạo hoặc mở một dự án trước."_s, u"muted"_s);
  text->setObjectName(u"noProject"_s);
  return text;
}

QWidget* CommandCenterScreen::createContent() {
  page_ = new CommandCenterPage(openingServices(context()), context().platform.isDesktop());
  return page_;
}

void CommandCenterScreen::refresh(const Project&) {
  page_->showProject(shownProject(), context().today());
}

}  // namespace brelmora
