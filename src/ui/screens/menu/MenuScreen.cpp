#include "ui/screens/menu/MenuScreen.h"

#include "ui/HostServices.h"
#include "ui/kit/Theme.h"
#include "ui/screens/menu/MenuPage.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

MenuScreen::MenuScreen(ScreenContext& context, MessageService* messages, QWidget* parent)
    : ProjectScreen(context, parent),
      messages_(messages != nullptr ? messages : &context.host->messages()) {
  setObjectName(u"menuScreen"_s);
  follow();
}

QWidget* MenuScreen::createContent() {
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  auto* title = new QLabel(u"Menu & công thức"_s, content);
  title->setWordWrap(true);
  setStyleRole(title, "brmRole", u"h1"_s);
  layout->addWidget(title);
  auto* intro = new QLabel(
      u"Thư viện nguyên liệu là nơi duy nhất ghi giá mua. Công thức chỉ ghi "
      u"định lượng, nên khi giá nguyên liệu đổi, giá vốn mọi món tự cập nhật."_s,
      content);
  intro->setWordWrap(true);
  setStyleRole(intro, "brmRole", u"muted"_s);
  layout->addWidget(intro);
  page_ = new MenuPage({&provider(), context().clock, messages_}, content);
  layout->addWidget(page_);
  return content;
}

void MenuScreen::refresh(const Project& project) {
  page_->showProject(project);
}

}  // namespace brelmora
