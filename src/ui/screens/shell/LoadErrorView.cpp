#include "ui/screens/shell/LoadErrorView.h"

#include "ui/kit/Notice.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

LoadErrorView::LoadErrorView(const QString& userMessage, QWidget* parent) : QWidget(parent) {
  setObjectName(u"loadError"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  notice_ = new Notice(Tone::Danger, u"Không mở được dữ liệu trên thiết bị này"_s, this);
  notice_->addText(userMessage);
  notice_->addText(u"Bạn vẫn có thể đọc bài học trong Học viện."_s);
  notice_->addText(
      u"Hãy thử khởi động lại ứng dụng; nếu vẫn lỗi, khôi phục từ tệp sao lưu .brm."_s);
  layout->addWidget(notice_);
}

}  // namespace brelmora
