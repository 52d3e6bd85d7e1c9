/*
 * Builds the soft-opening card: a date field, five number fields in a two-column grid and two
 * multi-line text fields. Each field commits its own edit through services_.save, using
 * setSoftOpeningDate for the date and updateSoftOpeningLog with a per-field writer for the log.
 * showProject pushes a project's stored values back into every field. Whole-number figures are
 * converted between qint64 for storage and double for the number fields in both directions.
 */
#include "ui/screens/opening/SoftOpeningTab.h"

#include "domain/Numeric.h"
#include "ui/kit/Label.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/TextField.h"
#include "ui/screens/opening/SavedDateField.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// The qint64 cast truncates toward zero, so 12.9 is stored as 12. An empty value, meaning a
// cleared field, stays empty. The fields that use this cap input at kMaxSafeInteger.
std::optional<qint64> whole(std::optional<double> value) {
  return value ? std::optional<qint64>(qint64(*value)) : std::nullopt;
}

// Inverse of whole, for showing a stored count or amount in a NumberField.
std::optional<double> number(std::optional<qint64> value) {
  return value ? std::optional<double>(double(*value)) : std::nullopt;
}

}  // namespace

SoftOpeningTab::SoftOpeningTab(const OpeningServices& services, QWidget* parent)
    : Card(parent), services_(services) {
  setObjectName(u"softOpeningLog"_s);
  setAccessibleName(u"Số liệu khai trương thử"_s);
  body()->setSpacing(12);
  body()->addWidget(roleLabel(u"Số liệu khai trương thử"_s, u"h2"_s, this));
  body()->addWidget(
      roleLabel(u"Ghi lại số liệu thật từ các buổi khai trương thử. Đây là bằng "
                u"chứng cho bước “Sẵn sàng khai trương chính thức”."_s,
                u"muted"_s, this));
  // The callback runs for user edits only; showProject feeds the date through showValue, which
  // does not save.
  date_ = new SavedDateField(
      u"Ngày khai trương thử"_s, u"Để trống: tính là 3 ngày trước khai trương chính thức."_s,
      [this](const std::optional<QString>& date) { services_.save(setSoftOpeningDate(date)); },
      this);
  body()->addWidget(date_);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(20);
  grid->setVerticalSpacing(12);
  using Write = std::function<void(SoftOpeningLog&, std::optional<double>)>;
  // Each field goes to the next free cell: at is the grid's item count before adding, giving row
  // at/2 and column at%2. For example, the third field (at 2) lands in row 1, column 0, and the
  // fifth sits alone in row 2.
  auto add = [this, grid](NumberFieldOptions options, Write write) {
    const int at = grid->count();
    auto* field = new NumberField(std::move(options), this);
    // The commit action returns whatever services_.save returns. The writer and the committed
    // value are captured by copy so the update can apply them to the log later.
    field->setCommitAction([this, write](std::optional<double> value) {
      return services_.save(
          updateSoftOpeningLog([write, value](SoftOpeningLog& log) { write(log, value); }));
    });
    grid->addWidget(field, at / 2, at % 2);
    return field;
  };
  orderErrors_ = add({.label = u"Số đơn bị sai"_s, .maximum = kMaxSafeInteger},
                     [](SoftOpeningLog& log, auto v) { log.orderErrors = whole(v); });
  averageTicket_ = add(
      {.label = u"Giá trị trung bình mỗi hóa đơn"_s, .unit = u"đồng"_s, .maximum = kMaxSafeInteger},
      [](SoftOpeningLog& log, auto v) { log.averageTicketVnd = whole(v); });
  // Stored as a double without conversion, unlike the other figures, because this field accepts
  // decimals up to 240.
  ticketTime_ = add({.label = u"Thời gian ra món giờ cao điểm"_s,
                     .unit = u"phút"_s,
                     .decimal = true,
                     .maximum = 240},
                    [](SoftOpeningLog& log, auto v) { log.ticketTimeMinutes = v; });
  stockouts_ = add({.label = u"Số lần hết món"_s, .maximum = kMaxSafeInteger},
                   [](SoftOpeningLog& log, auto v) { log.stockouts = whole(v); });
  waste_ = add({.label = u"Giá trị hao hụt"_s, .unit = u"đồng"_s, .maximum = kMaxSafeInteger},
               [](SoftOpeningLog& log, auto v) { log.wasteVnd = whole(v); });
  // Equal stretch lets both columns share the card's width.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  body()->addLayout(grid);

  using WriteText = std::function<void(SoftOpeningLog&, const std::optional<QString>&)>;
  // Text fields stack below the grid, each saving its own commit through the same
  // updateSoftOpeningLog path.
  auto addText = [this](const QString& label, WriteText write) {
    auto* field = new TextField({.label = label, .multiLine = true}, this);
    field->setCommitAction([this, write](std::optional<QString> value) {
      return services_.save(
          updateSoftOpeningLog([write, value](SoftOpeningLog& log) { write(log, value); }));
    });
    body()->addWidget(field);
    return field;
  };
  staffIssues_ = addText(u"Vấn đề về nhân sự, quy trình"_s,
                         [](SoftOpeningLog& log, const auto& v) { log.staffIssues = v; });
  feedback_ = addText(u"Phản hồi của khách"_s,
                      [](SoftOpeningLog& log, const auto& v) { log.customerFeedback = v; });
}

void SoftOpeningTab::showProject(const Project& project) {
  // Only the date has its own guard against saving back what was just read.
  date_->showValue(project.opening.softOpeningDate);
  const SoftOpeningLog& log = project.opening.softOpeningLog;
  orderErrors_->setValue(number(log.orderErrors));
  averageTicket_->setValue(number(log.averageTicketVnd));
  // The stored minutes are already an optional double, so no number() conversion is needed.
  ticketTime_->setValue(log.ticketTimeMinutes);
  stockouts_->setValue(number(log.stockouts));
  waste_->setValue(number(log.wasteVnd));
  staffIssues_->setValue(log.staffIssues);
  feedback_->setValue(log.customerFeedback);
}

}  // namespace brelmora
