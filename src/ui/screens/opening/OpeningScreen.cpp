#include "ui/screens/opening/OpeningScreen.h"

#include "ui/screens/opening/OpeningPage.h"
#include "ui/screens/opening/OpeningServices.h"
#include "ui/screens/start/StartPage.h"
#include "ui/sections/SectionPage.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

OpeningScreen::OpeningScreen(ScreenContext& context, QWidget* parent)
    : ProjectScreen(context, parent) {
  setObjectName(u"openingScreen"_s);
  follow();
}

QWidget* OpeningScreen::createNoProjectView() {
  return createStartPage(navigator());
}

QWidget* OpeningScreen::createContent() {
  auto* section = new SectionPage(
      context(),
      SectionSpec{u"Khai trương"_s,
                  u"Lịch chuẩn bị từ T−90 đến ngày khai trương, việc theo từng mảng, khai trương "
                  u"thử và 90 ngày đầu."_s,
                  {u"opening."_s},
                  {u"opening"_s, u"first-90-days"_s},
                  1},
      nullptr);
  page_ = new OpeningPage(openingServices(context()), section);
  section->content()->addWidget(page_);
  return section;
}

void OpeningScreen::refresh(const Project& project) {
  page_->showProject(project, context().today());
}

}  // namespace brelmora
