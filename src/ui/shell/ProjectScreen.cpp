#include "ui/shell/ProjectScreen.h"

#include "storage/ProjectProvider.h"
#include "storage/UserMessage.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/Notice.h"
#include "ui/kit/TransientInput.h"
#include "ui/screens/shell/LoadErrorView.h"
#include "ui/shell/Routes.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

ProjectScreen::ProjectScreen(ScreenContext& context, QWidget* parent) : Screen(context, parent) {
  Q_ASSERT(context.projects != nullptr);
  stack_ = new QStackedWidget(this);
  page()->addWidget(stack_);
  page()->addStretch(1);
  loading_ = new QLabel(u"Đang mở dự án…"_s, stack_);
  loading_->setObjectName(u"projectLoading"_s);
  stack_->addWidget(loading_);
}

ProjectProvider& ProjectScreen::provider() const {
  return *context().projects;
}

const Project* ProjectScreen::project() const {
  return view_ == View::Content ? shown_.get() : nullptr;
}

void ProjectScreen::follow() {
  connect(&provider(), &ProjectProvider::changed, this, &ProjectScreen::update);
  update();
}

QString ProjectScreen::noProjectText() const {
  return u"Bạn chưa có dự án nào. Hãy tạo dự án quán để dùng công cụ này; mọi số liệu sẽ lưu "
         u"trên máy của bạn."_s;
}

QWidget* ProjectScreen::createNoProjectView() {
  auto* box = new QWidget;
  box->setObjectName(u"noProject"_s);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  auto* notice = new Notice(Tone::Info, u"Chưa có dự án"_s, box);
  notice->addText(noProjectText());
  layout->addWidget(notice);
  layout->addWidget(new LinkButton(u"Tạo dự án"_s, paths::str(paths::kStart), navigator(),
                                   LinkStyle::Primary, box));
  return box;
}

void ProjectScreen::setView(View view, QWidget* widget) {
  view_ = view;
  if (stack_->indexOf(widget) < 0) stack_->addWidget(widget);
  stack_->setCurrentWidget(widget);
}

void ProjectScreen::update() {
  const ProjectProvider& source = provider();
  switch (source.status()) {
    case ProjectProvider::Status::Loading:
      setView(View::Loading, loading_);
      return;
    case ProjectProvider::Status::Error: {
      const QString message = userMessage(source.loadError());
      if (error_ == nullptr || message != errorMessage_) {
        delete error_;
        error_ = new LoadErrorView(message, stack_);
        errorMessage_ = message;
      }
      setView(View::LoadError, error_);
      return;
    }
    case ProjectProvider::Status::Ready:
      break;
  }
  std::shared_ptr<const Project> current = source.projectPtr();
  if (!current) {
    if (noProject_ == nullptr) noProject_ = createNoProjectView();
    setView(View::NoProject, noProject_);
    shown_.reset();
    return;
  }
  if (content_ == nullptr) content_ = createContent();
  setView(View::Content, content_);
  if (shownProject_.switchTo(current.get())) resetTransientInput(content_);
  // Refresh only for a new version; the widgets (and what the user is typing) stay.
  if (current != shown_) {
    shown_ = std::move(current);
    refresh(*shown_);
  }
}

}  // namespace brelmora
