#include "ui/screens/sites/SiteListScreen.h"

#include "domain/finance/FinanceModel.h"
#include "ui/screens/sites/SiteListPage.h"
#include "ui/screens/start/StartPage.h"
#include "ui/sections/SectionPage.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

SiteListScreen::SiteListScreen(ScreenContext& context, QWidget* parent)
    : ProjectScreen(context, parent) {
  setObjectName(u"siteListScreen"_s);
  follow();
}

QWidget* SiteListScreen::createNoProjectView() {
  return createStartPage(navigator());
}

QWidget* SiteListScreen::createContent() {
  auto* section = new SectionPage(
      context(),
      SectionSpec{u"Mặt bằng"_s,
                  u"Lưu các mặt bằng bạn đang cân nhắc tại Hà Nội, đếm lưu lượng, ghi kết quả đi "
                  u"xem và so sánh bằng số liệu. Mọi chức năng dùng được cả khi không có mạng."_s,
                  {u"site."_s},
                  {u"site-selection"_s, u"site-inspection-lease"_s, u"hanoi-zones"_s},
                  1});
  page_ = new SiteListPage({&provider(), &navigator(), nullptr}, section);
  section->content()->addWidget(page_);
  return section;
}

void SiteListScreen::refresh(const Project& project) {
  const FinanceModel model = buildFinanceModel(project);
  page_->showProject(project, &model.inputs);
}

}  // namespace brelmora
