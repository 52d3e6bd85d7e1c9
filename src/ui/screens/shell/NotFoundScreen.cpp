#include "ui/screens/shell/NotFoundScreen.h"

#include "ui/kit/LinkButton.h"
#include "ui/shell/Routes.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

NotFoundScreen::NotFoundScreen(ScreenContext& context, QWidget* parent) : Screen(context, parent) {
  setObjectName(u"notFound"_s);
  addHeading(u"Không tìm thấy trang"_s, u"Đường dẫn này không tồn tại hoặc đã được đổi tên."_s);
  auto* actions = new QHBoxLayout;
  actions->setSpacing(12);
  actions->addWidget(new LinkButton(u"Về trang tổng quan"_s, paths::str(paths::kDashboard),
                                    navigator(), LinkStyle::Primary, this));
  actions->addWidget(new LinkButton(u"Tìm kiếm"_s, paths::str(paths::kSearch), navigator(),
                                    LinkStyle::Secondary, this));
  actions->addStretch(1);
  page()->addLayout(actions);
  page()->addStretch(1);
}

}  // namespace brelmora
