#pragma once

#include "ui/kit/KeyedList.h"

#include <QPushButton>

#include <algorithm>
#include <span>

namespace brelmora {

// Long lists show their first records and grow a page at a time, so that a menu of a thousand
// dishes opens and updates without holding up the window.
class ShowMoreButton : public QPushButton {
  Q_OBJECT

 public:
  // `noun` names the records: "món", "nguyên liệu".
  explicit ShowMoreButton(const QString& noun, int pageSize = 50, QWidget* parent = nullptr);

  // How many records the list shows now.
  qsizetype limit() const { return limit_; }
  // Tells how many records there are; hides the button when all of them are shown.
  void setTotal(qsizetype total);

 signals:
  // The limit grew by a page.
  void grown();

 private:
  QString noun_;
  int pageSize_;
  qsizetype limit_;
  qsizetype total_ = 0;
};

// Shows in `list` the records up to the button's limit, and tells the button how many there are.
template <typename Record, typename Row>
void showPage(KeyedList<Record, Row>& list, const QList<Record>& records, ShowMoreButton& more) {
  const qsizetype shown = std::min(records.size(), more.limit());
  list.reconcile(std::span<const Record>(records.constData(), size_t(shown)));
  more.setTotal(records.size());
}

}  // namespace brelmora
