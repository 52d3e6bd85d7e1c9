/*
 * Assembles the start page as a plain widget for a caller to place. It holds a logo, an eyebrow, a
 * heading and a muted intro, then a grid of three link cards, then an info notice about local
 * storage and backups. Each card comes from a local Choice entry and, when clicked, asks the
 * navigator to go to that entry's target path.
 */
#include "ui/screens/start/StartPage.h"

#include "ui/kit/Card.h"
#include "ui/kit/CardGrid.h"
#include "ui/kit/Label.h"
#include "ui/kit/Logo.h"
#include "ui/kit/Notice.h"
#include "ui/shell/Navigator.h"
#include "ui/shell/Routes.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

QWidget* createStartPage(Navigator& navigator, QWidget* parent) {
  auto* page = new QWidget(parent);
  page->setObjectName(u"startPage"_s);
  auto* layout = new QVBoxLayout(page);
  // Zero margins leave the outer spacing to whatever screen hosts the page.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);

  layout->addWidget(new Logo(52, page));
  layout->addSpacing(4);
  layout->addWidget(roleLabel(u"Mở quán cà phê đầu tiên tại Hà Nội"_s, u"eyebrow"_s, page));
  QLabel* heading = roleLabel(u"Bạn đang ở bước nào?"_s, u"h1"_s, page);
  // The heading's accessible name is its own text, so assistive tools announce the question.
  heading->setAccessibleName(heading->text());
  layout->addWidget(heading);
  layout->addWidget(
      roleLabel(u"Chọn điểm xuất phát gần nhất với bạn. Bạn có thể bỏ qua câu nào chưa biết "
                u"và quay lại sau."_s,
                u"muted"_s, page));
  layout->addSpacing(8);

  // name becomes the card's object name. target is the route path the card opens.
  struct Choice {
    const char* name;
    QString icon;
    QString title;
    QString text;
    QString target;
  };
  const Choice choices[] = {
      {"startNoShop", u"cup"_s, u"Tôi chưa có quán"_s,
       u"Bắt đầu từ ý tưởng: chọn mô hình, khách hàng, dự trù vốn rồi mới đi tìm mặt bằng."_s,
       paths::str(routes::kStartNoShop)},
      {"startHasShop", u"map"_s, u"Tôi đã có / sắp có quán"_s,
       u"Nhập mặt bằng và tình trạng hiện tại để kiểm tra lại chi phí, rủi ro và việc cần làm "
       u"tiếp."_s,
       paths::str(routes::kStartHasShop)},
      {"startAcademy", u"book"_s, u"Xem khóa học trước"_s,
       u"Đọc các bài nền tảng trước, tạo dự án sau cũng được."_s, paths::str(paths::kAcademy)},
  };
  auto* grid = new CardGrid(page);
  for (const Choice& choice : choices) {
    auto* card = new LinkCard(choice.title, choice.text, choice.icon);
    card->setObjectName(QString::fromLatin1(choice.name));
    // target is copied into the lambda because choices lives only in this function. The navigator
    // is the connection context, so the connection ends when the navigator is destroyed.
    QObject::connect(card, &LinkCard::clicked, &navigator,
                     [&navigator, target = choice.target] { navigator.navigate(target); });
    grid->addCard(card);
  }
  layout->addWidget(grid);
  layout->addSpacing(8);

  auto* notice = new Notice(Tone::Info, {}, page);
  notice->addText(
      u"Không cần đăng ký tài khoản. Dữ liệu dự án và tài liệu được lưu ngay trên máy tính này; "
      u"hãy xuất tệp sao lưu định kỳ để không bị mất khi hỏng máy hoặc cài lại Windows."_s);
  layout->addWidget(notice);
  return page;
}

}  // namespace brelmora
