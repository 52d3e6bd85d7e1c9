#include "ui/screens/finance/FinancePage.h"

#include "ui/kit/TabStrip.h"
#include "ui/screens/finance/BreakEvenCard.h"
#include "ui/screens/finance/OperationsTab.h"
#include "ui/screens/finance/PnlCashCard.h"
#include "ui/screens/finance/ScenarioTab.h"
#include "ui/screens/finance/StartupTab.h"

#include <QBoxLayout>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace brelmora {

FinancePage::FinancePage(const FinanceServices& services, QWidget* parent) : QWidget(parent) {
  setObjectName(u"financePage"_s);
  columns_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
  columns_->setContentsMargins(0, 0, 0, 0);
  columns_->setSpacing(20);

  // The columns do not add their widths up into the page's minimum, or a page once wide enough
  // for two columns could never shrink back below the width where they stack.
  auto* resultColumn = new QWidget(this);
  resultColumn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* results = new QVBoxLayout(resultColumn);
  results->setContentsMargins(0, 0, 0, 0);
  results->setSpacing(16);
  breakEven_ = new BreakEvenCard(this);
  pnlCash_ = new PnlCashCard(services, this);
  results->addWidget(breakEven_);
  results->addWidget(pnlCash_);
  results->addStretch(1);
  columns_->addWidget(resultColumn, 1);

  auto* inputColumn = new QWidget(this);
  inputColumn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* inputs = new QVBoxLayout(inputColumn);
  inputs->setContentsMargins(0, 0, 0, 0);
  inputs->setSpacing(12);
  tabs_ = new TabStrip({{u"van-hanh"_s, u"Doanh thu & chi phí"_s},
                        {u"dau-tu"_s, u"Đầu tư ban đầu"_s},
                        {u"kich-ban"_s, u"Kịch bản"_s}},
                       u"van-hanh"_s, this);
  tabs_->setAccessibleName(u"Phần nhập liệu tài chính"_s);
  inputs->addWidget(tabs_, 0, Qt::AlignLeft);
  operations_ = new OperationsTab(services, this);
  startup_ = new StartupTab(services, this);
  scenarios_ = new ScenarioTab(services, this);
  inputs->addWidget(operations_);
  inputs->addWidget(startup_);
  inputs->addWidget(scenarios_);
  inputs->addStretch(1);
  columns_->addWidget(inputColumn, 1);

  connect(tabs_, &TabStrip::currentChanged, this, &FinancePage::showTab);
  tabs_->bindTo(*services.navigator);
  showTab(tabs_->currentId());
}

bool FinancePage::sideBySide() const {
  return columns_->direction() == QBoxLayout::LeftToRight;
}

void FinancePage::resizeEvent(QResizeEvent* event) {
  const auto wanted =
      event->size().width() >= kSideBySideWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (columns_->direction() != wanted) columns_->setDirection(wanted);
  QWidget::resizeEvent(event);
}

void FinancePage::showTab(const QString& id) {
  // Only the chosen tab takes room; the others keep their widgets and what was typed.
  operations_->setVisible(id == u"van-hanh");
  startup_->setVisible(id == u"dau-tu");
  scenarios_->setVisible(id == u"kich-ban");
}

void FinancePage::showModel(const Project& project, const FinanceModel& model) {
  breakEven_->showModel(model);
  pnlCash_->showModel(project, model);
  operations_->showModel(project, model);
  startup_->showModel(project, model);
  scenarios_->showModel(project, model);
}

}  // namespace brelmora
