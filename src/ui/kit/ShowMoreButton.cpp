#include "ui/kit/ShowMoreButton.h"

#include "domain/format/Display.h"
#include "ui/kit/Theme.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace brelmora {

ShowMoreButton::ShowMoreButton(const QString& noun, int pageSize, QWidget* parent)
    : QPushButton(parent), noun_(noun), pageSize_(pageSize), limit_(pageSize) {
  setStyleRole(this, "brmRole", u"secondary"_s);
  setVisible(false);
  connect(this, &QPushButton::clicked, this, [this] {
    limit_ += pageSize_;
    emit grown();
  });
}

void ShowMoreButton::setTotal(qsizetype total) {
  total_ = total;
  const qsizetype shown = std::min(limit_, total_);
  setVisible(shown < total_);
  setText(u"Hiện thêm "_s + noun_ + u" (đang hiện "_s + formatNumber(double(shown)) + u'/' +
          formatNumber(double(total_)) + u')');
}

}  // namespace brelmora
