#include "ui/screens/lab/ScenarioLabPage.h"

#include "domain/finance/FinanceDisplay.h"
#include "domain/finance/FinanceEdits.h"
#include "domain/finance/FinanceModel.h"
#include "storage/ProjectProvider.h"
#include "ui/kit/FormError.h"
#include "ui/kit/Label.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/Notice.h"
#include "ui/screens/lab/LabResultsCard.h"
#include "ui/screens/lab/ProfitGridCard.h"
#include "ui/screens/lab/ScenarioControls.h"
#include "ui/screens/lab/SensitivityCard.h"
#include "ui/shell/ProjectSave.h"
#include "ui/shell/Routes.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Below this width the results card goes under the controls.
constexpr int kSideBySideWidth = 900;

}  // namespace

ScenarioLabPage::ScenarioLabPage(ProjectProvider& provider, Navigator& navigator, QWidget* parent)
    : QWidget(parent), provider_(provider) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  layout->addWidget(roleLabel(u"Studio Pro"_s, u"eyebrow"_s, this));
  layout->addWidget(roleLabel(u"Phòng thử kịch bản tài chính"_s, u"h1"_s, this));
  layout->addWidget(roleLabel(
      u"Dùng đúng công thức và số liệu trong mục Tài chính, thay đổi giả định để xem lợi nhuận "
      u"nhạy với yếu tố nào nhất. Đây là kịch bản mô hình hóa theo giả định của bạn, không phải "
      u"dự báo kết quả."_s,
      u"muted"_s, this));

  warning_ = new Notice(Tone::Warning, QString(), this);
  warning_->addText(u"Chưa đủ số liệu để tính lợi nhuận tháng:"_s);
  warningList_ = warning_->addText(QString());
  warning_->body()->addWidget(
      new LinkButton(u"Bổ sung trong mục Tài chính"_s, paths::str(paths::kFinance), navigator,
                     LinkStyle::Link, warning_),
      0, Qt::AlignLeft);
  warning_->setVisible(false);
  layout->addWidget(warning_);

  top_ = new QBoxLayout(QBoxLayout::LeftToRight);
  top_->setSpacing(16);
  controls_ = new ScenarioControls(this);
  results_ = new LabResultsCard(this);
  top_->addWidget(controls_, 3);
  top_->addWidget(results_, 2);
  layout->addLayout(top_);
  sensitivity_ = new SensitivityCard(this);
  layout->addWidget(sensitivity_);
  grid_ = new ProfitGridCard(this);
  layout->addWidget(grid_);

  connect(controls_, &ScenarioControls::edited, this, &ScenarioLabPage::setChanges);
  connect(controls_, &ScenarioControls::saveRequested, this, &ScenarioLabPage::save);
}

void ScenarioLabPage::showProject(const Project& project) {
  const FinanceModel model = buildFinanceModel(project);
  inputs_ = model.inputs;
  unchanged_ = model.pnl;
  recompute();
}

void ScenarioLabPage::clearInput() {
  changes_ = {};
  ++edits_;
  controls_->showSaved(false);
  controls_->saveError()->clearMessage();
}

void ScenarioLabPage::setChanges(const ScenarioChanges& changes) {
  // Pressing the preset already shown changes nothing, so a saved message stays.
  if (changes == changes_) return;
  changes_ = changes;
  ++edits_;
  controls_->showSaved(false);
  controls_->saveError()->clearMessage();
  recompute();
}

void ScenarioLabPage::recompute() {
  const ScenarioResult current = evaluateScenario(inputs_, changes_);
  warning_->setVisible(!current.pnl.ok());
  if (!current.pnl.ok()) {
    QStringList lines;
    for (const QString& line : financeMessageLines(current.pnl.issues))
      lines.append(u"• "_s + line);
    warningList_->setText(lines.join(u'\n'));
  }
  controls_->showChanges(changes_);
  results_->showResults(current, unchanged_);
  const QList<ScenarioKey> variables(kLabScenarioKeys.begin(), kLabScenarioKeys.end());
  sensitivity_->showTable(sensitivityTable(inputs_, changes_, kLabSensitivitySteps, variables));
  grid_->showGrid(profitGrid(inputs_, changes_, ScenarioKey::OrdersPerDay,
                             ScenarioKey::AverageTicket, kLabGridSteps),
                  changes_);
}

void ScenarioLabPage::save() {
  const quint64 mark = inputMark();
  const quint64 edits = edits_;
  controls_->showSaved(false);
  controls_->saveError()->clearMessage();
  saveProjectEdit(provider_, setCustomScenario(changes_), this,
                  [this, mark, edits](const QString& error) {
                    if (resetSince(mark)) return;
                    if (!error.isEmpty()) {
                      controls_->saveError()->showMessage(error);
                      return;
                    }
                    // A set changed while saving is not the one stored.
                    controls_->showSaved(edits == edits_);
                  });
}

void ScenarioLabPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  top_->setDirection(event->size().width() >= kSideBySideWidth ? QBoxLayout::LeftToRight
                                                               : QBoxLayout::TopToBottom);
}

}  // namespace brelmora
