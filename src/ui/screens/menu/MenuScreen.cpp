#include "ui/screens/menu/MenuScreen.h"

#include "domain/menu/MenuAnalysisCache.h"
#include "ui/HostServices.h"
#include "ui/screens/menu/MenuPage.h"
#include "ui/sections/SectionPage.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

MenuScreen::MenuScreen(ScreenContext& context, MessageService* messages, QWidget* parent)
    : ProjectScreen(context, parent),
      messages_(messages != nullptr       ? messages
                : context.host != nullptr ? &context.host->messages()
                                          : nullptr),
      menu_(std::make_unique<MenuAnalysisCache>()) {
  setObjectName(u"menuScreen"_s);
  follow();
}

MenuScreen::~MenuScreen() = default;

QWidget* MenuScreen::createContent() {
  auto* section = new SectionPage(
      context(),
      SectionSpec{u"Menu & công thức"_s,
                  u"Thư viện nguyên liệu là nơi duy nhất ghi giá mua. Công thức chỉ ghi định "
                  u"lượng, nên khi giá nguyên liệu đổi, giá vốn mọi món tự cập nhật."_s,
                  {u"menu."_s},
                  {u"menu-recipe"_s, u"coffee-fundamentals"_s},
                  1},
      nullptr, menu_.get());
  page_ = new MenuPage({&provider(), context().clock, messages_}, section);
  section->content()->addWidget(page_);
  return section;
}

void MenuScreen::refresh(const Project&) {
  page_->showMenu(menu_->of(shownProject()));
}

}  // namespace brelmora
