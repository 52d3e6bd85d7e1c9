#include "ui/screens/menu/MenuScreen.h"

#include "ui/HostServices.h"
#include "ui/kit/Heading.h"
#include "ui/screens/menu/MenuPage.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

MenuScreen::MenuScreen(ScreenContext& context, MessageService* messages, QWidget* parent)
    : ProjectScreen(context, parent),
      messages_(messages != nullptr       ? messages
                : context.host != nullptr ? &context.host->messages()
                                          : nullptr) {
  setObjectName(u"menuScreen"_s);
  follow();
}

QWidget* MenuScreen::createContent() {
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  brelmora::addHeading(
      layout, content, u"Menu & công thức"_s, HeadingLevel::Page,
      u"Thư viện nguyên liệu là nơi duy nhất ghi giá mua. Công thức chỉ ghi định lượng, nên "
      u"khi giá nguyên liệu đổi, giá vốn mọi món tự cập nhật."_s);
  page_ = new MenuPage({&provider(), context().clock, messages_}, content);
  layout->addWidget(page_);
  return content;
}

void MenuScreen::refresh(const Project& project) {
  page_->showProject(project);
}

}  // namespace brelmora
