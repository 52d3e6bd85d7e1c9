/*
 * Builds a fixed page that says the user is already running the installed desktop edition. It
 * shows a success notice with the product name and app version, then a link back to the dashboard,
 * and nothing changes after construction.
 */
#include "ui/screens/shell/WindowsScreen.h"

#include "domain/AppInfo.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/Notice.h"
#include "ui/shell/Routes.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

WindowsScreen::WindowsScreen(ScreenContext& context, QWidget* parent) : Screen(context, parent) {
  setObjectName(u"windowsEdition"_s);
  addHeading(u"Bản dành cho máy tính"_s);
  auto* notice = new Notice(Tone::Success, u"Bạn đang dùng bản cài trên máy tính"_s, this);
  notice->addText(context.platform.productName() % u", phiên bản "_s % appVersion() % u"."_s);
  notice->addText(
      u"Mọi dữ liệu dự án, tài liệu và ảnh mặt bằng chỉ được lưu trên máy này. Bạn không cần "
      u"tải thêm gì."_s);
  page()->addWidget(notice);
  page()->addWidget(new LinkButton(u"Về trang tổng quan"_s, paths::str(paths::kDashboard),
                                   navigator(), LinkStyle::Secondary, this));
  // The stretch takes the leftover height, so the notice and link stay at the top.
  page()->addStretch(1);
}

}  // namespace brelmora
