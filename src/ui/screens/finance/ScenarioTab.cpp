#include "ui/screens/finance/ScenarioTab.h"

#include "domain/finance/FinanceModel.h"
#include "domain/finance/FinancePageText.h"
#include "ui/kit/Collapsible.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/Theme.h"
#include "ui/screens/finance/FinanceWidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

ScenarioTab::ScenarioTab(const FinanceServices& services, QWidget* parent)
    : Card(parent), services_(services) {
  setObjectName(u"scenarioCard"_s);
  setAccessibleName(u"Kịch bản"_s);
  body()->setSpacing(10);
  addCardTitle(body(), this, u"Kịch bản"_s, false);
  auto* intro = new QLabel(
      u"Cùng công thức, thay đổi một vài giả định để xem kết quả thay đổi thế "
      u"nào. Đây là mô hình theo giả định, không phải dự báo."_s,
      this);
  intro->setWordWrap(true);
  setStyleRole(intro, "brmRole", u"muted"_s);
  body()->addWidget(intro);

  table_ = new QWidget(this);
  table_->setAccessibleName(u"Bảng kịch bản"_s);
  cells_ = addLabelTable(table_, {u"Kịch bản"_s, u"Thay đổi"_s, u"Lãi/lỗ tháng"_s, u"Hòa vốn"_s},
                         kMaxRows, 2, 14, 6);
  for (QLabel* cell : std::as_const(cells_))
    cell->setAlignment(cell->alignment() | Qt::AlignTop);
  for (qsizetype i = 1; i < cells_.size(); i += 4)
    cells_[i]->setWordWrap(true);
  auto* grid = static_cast<QGridLayout*>(table_->layout());
  grid->setColumnStretch(1, 1);
  body()->addWidget(table_);

  custom_ = new Collapsible(u"Kịch bản tự đặt"_s, false, this);
  for (ScenarioKey key : kScenarioChangeKeys) {
    auto* field = new NumberField({.label = scenarioKeyLabel(key),
                                   .unit = u"% thay đổi"_s,
                                   .decimal = true,
                                   .minimum = -100,
                                   .maximum = 500,
                                   .placeholder = u"0"_s},
                                  custom_);
    field->setObjectName(scenarioKeyField(key));
    const QString name = scenarioKeyField(key);
    field->setCommitAction([this, name](std::optional<double> value) {
      return services_.save(setCustomScenarioField(name, value));
    });
    custom_->body()->addWidget(field);
    fields_.append(field);
  }
  body()->addWidget(custom_);
}

void ScenarioTab::showModel(const Project& project, const FinanceModel& model) {
  shownRows_ = int(std::min<qsizetype>(model.scenarios.size(), kMaxRows));
  for (int r = 0; r < kMaxRows; ++r) {
    const bool used = r < shownRows_;
    for (int c = 0; c < 4; ++c)
      cell(r, c)->setVisible(used);
    if (!used) continue;
    const FinanceScenario& scenario = model.scenarios.at(r);
    cell(r, 0)->setText(scenario.name);
    const QString changes = describeScenarioChanges(scenario.changes, ScenarioWording::FinancePage);
    cell(r, 1)->setText(changes.isEmpty() ? u"Giữ nguyên giả định"_s : changes);
    cell(r, 2)->setText(scenarioProfitText(scenario.result.pnl));
    if (scenario.result.pnl.ok()) {
      markAmount(cell(r, 2), scenario.result.pnl.value->operatingProfitVnd);
    } else {
      unmarkAmount(cell(r, 2));
    }
    cell(r, 3)->setText(scenarioBreakEvenText(scenario.result.breakEven));
  }

  const std::optional<ScenarioChanges>& stored = project.finance.customScenario;
  // Opens when a custom scenario appears; a user's closing is kept otherwise.
  if (stored.has_value() && !customShown_) custom_->setExpanded(true);
  customShown_ = stored.has_value();
  for (qsizetype i = 0; i < fields_.size(); ++i) {
    fields_.at(i)->setValue(stored ? scenarioChange(*stored, kScenarioChangeKeys.at(i))
                                   : std::nullopt);
  }
}

}  // namespace brelmora
