#include "ui/screens/lab/ScenarioLabScreen.h"

#include "ui/screens/lab/ScenarioLabPage.h"

using namespace Qt::StringLiterals;

namespace brelmora {

ScenarioLabScreen::ScenarioLabScreen(ScreenContext& context, QWidget* parent)
    : ProjectScreen(context, parent) {
  setObjectName(u"scenarioLabScreen"_s);
  follow();
}

QWidget* ScenarioLabScreen::createContent() {
  page_ = new ScenarioLabPage(provider(), navigator());
  return page_;
}

void ScenarioLabScreen::refresh(const Project& project) {
  page_->showProject(project);
}

QString ScenarioLabScreen::noProjectText() const {
  return u"Hãy tạo hoặc mở một dự án trước."_s;
}

}  // namespace brelmora
