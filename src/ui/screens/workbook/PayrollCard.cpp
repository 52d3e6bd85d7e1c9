/*
 * Builds the payroll card and refreshes it from a project. The constructor lays out the title with
 * the monthly total, a summary line, and the employer-contribution field, whose commits save
 * through services_. Below these come a hint linking to the legal tab, a line for positions left
 * out of the total, the finance comparison, the push button and a CSV export of the staffing rows.
 * showProject recomputes the payroll from project.staffing on each call and compares its total
 * with the pay amount finance currently uses.
 */
#include "ui/screens/workbook/PayrollCard.h"

#include "domain/Id.h"
#include "domain/format/Display.h"
#include "domain/project/Project.h"
#include "domain/workbook/Workbook.h"
#include "ui/kit/FormError.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/Theme.h"
#include "ui/screens/finance/FinanceWidgets.h"
#include "ui/screens/workbook/WorkbookWidgets.h"
#include "ui/shell/Routes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

PayrollCard::PayrollCard(const WorkbookServices& services, QWidget* parent)
    : Card(parent), services_(services) {
  setObjectName(u"payrollCard"_s);
  body()->setSpacing(10);
  auto* header = new QHBoxLayout;
  header->setSpacing(12);
  auto* title = new QLabel(u"Quỹ lương dự kiến"_s, this);
  title->setWordWrap(true);
  setStyleRole(title, "brmRole", u"h2"_s);
  header->addWidget(title, 1);
  total_ = new QLabel(this);
  total_->setAccessibleName(u"Tổng quỹ lương mỗi tháng"_s);
  setStyleRole(total_, "brmRole", u"h3"_s);
  header->addWidget(total_, 0, Qt::AlignRight | Qt::AlignVCenter);
  body()->addLayout(header);
  summary_ = new QLabel(this);
  summary_->setWordWrap(true);
  body()->addWidget(summary_);

  contribution_ =
      new NumberField({.label = u"Đóng góp của chủ (bảo hiểm và các khoản theo lương)"_s,
                       .unit = u"% lương"_s,
                       .decimal = true,
                       .maximum = 100},
                      this);
  // An emptied field commits nullopt, which is passed unchanged to setEmployerContribution.
  contribution_->setCommitAction([this](std::optional<double> value) {
    return services_.save(setEmployerContribution(value));
  });
  contribution_->setMaximumWidth(520);
  body()->addWidget(contribution_);
  QLabel* hint =
      linkedText(u"Để trống nếu chưa biết. Tỷ lệ phụ thuộc loại hợp đồng; kiểm chứng ở mục "_s,
                 u"Pháp lý"_s, projectTabPath(u"legal"_s), u"."_s, *services_.navigator, this);
  setStyleRole(hint, "brmRole", u"hint"_s);
  body()->addWidget(hint);
  unknown_ = new QLabel(this);
  unknown_->setWordWrap(true);
  setStyleRole(unknown_, "brmRole", u"error"_s);
  body()->addWidget(unknown_);

  finance_ = new QLabel(this);
  finance_->setWordWrap(true);
  body()->addWidget(finance_);
  push_ = new QPushButton(u"Dùng quỹ lương này cho Tài chính"_s, this);
  push_->setAutoDefault(false);
  setStyleRole(push_, "brmRole", u"secondary"_s);
  body()->addWidget(push_, 0, Qt::AlignLeft);
  pushError_ = new FormError(this);
  body()->addWidget(pushError_);
  connect(push_, &QPushButton::clicked, this,
          [this] { saveAction(services_, pushError_, pushPayrollToFinance(newId())); });

  csv_ = new CsvExport(services_, u"Xuất kế hoạch nhân sự ra CSV"_s, u"nhan-su.csv"_s,
                       staffingCsvRows, this);
  body()->addWidget(csv_);
}

void PayrollCard::showProject(const Project& project) {
  const Payroll payroll = computePayroll(project.staffing);
  total_->setText(formatVnd(payroll.totalVnd) + u"/tháng"_s);
  QString line =
      QString::number(payroll.headcount) + u" người · lương "_s + formatVnd(payroll.basePayVnd);
  // The contribution part is appended only when computePayroll produced an amount; otherwise the
  // line ends after the base pay.
  if (payroll.contributionVnd)
    line += u" · đóng góp của chủ "_s + formatVnd(*payroll.contributionVnd);
  summary_->setText(line);
  contribution_->setValue(project.staffing.employerContributionPercent);
  // The text is set even while hidden, so it is already current when a position later lacks a rate
  // or hours.
  unknown_->setVisible(!payroll.unknownPositions.isEmpty());
  unknown_->setText(u"Chưa tính: "_s + payroll.unknownPositions.join(u", "_s) +
                    u" (thiếu mức lương hoặc số giờ)."_s);

  const std::optional<double> used = financePayrollVnd(project.finance);
  finance_->setText(used ? QString(u"Tài chính đang dùng "_s + formatVnd(*used) + u" cho lương."_s)
                         : u"Tài chính chưa có khoản lương."_s);
  // The push is offered only when there is a payroll to push and finance has no pay amount or a
  // different one. For example, a total of 0 hides it, and so does finance already using exactly
  // this total.
  push_->setVisible(payroll.totalVnd > 0 && (!used || *used != payroll.totalVnd));
}

}  // namespace brelmora
