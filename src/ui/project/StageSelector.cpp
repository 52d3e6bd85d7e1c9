#include "ui/project/StageSelector.h"

#include "domain/gates/GateEvaluation.h"
#include "domain/project/Codes.h"
#include "storage/ProjectProvider.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/Notice.h"
#include "ui/kit/Theme.h"
#include "ui/shell/ProjectSave.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// One line per gate the move crosses while it still has open items.
QStringList crossedGateLines(const Project& project, const QString& stage) {
  QStringList lines;
  for (const EvaluatedGate& gate : gatesCrossed(project, stage).crossedGates) {
    lines.append(
        u"<b>%1</b> — còn %2 việc"_s.arg(gate.title.toHtmlEscaped()).arg(gate.unresolved.size()));
  }
  return lines;
}

}  // namespace

StageSelector::StageSelector(ProjectProvider& provider, QWidget* parent)
    : QWidget(parent), provider_(provider) {
  setObjectName(u"stageSelector"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  ChoiceFieldOptions options{u"Giai đoạn hiện tại"_s};
  options.choices = choicesFrom(lifecycleStages());
  field_ = new ChoiceField(options, this);
  field_->setMaximumWidth(420);
  layout->addWidget(field_);
  connect(field_, &ChoiceField::chosen, this, [this](const std::optional<QString>& stage) {
    if (stage) choose(*stage);
  });
  connect(&provider_, &ProjectProvider::changed, this, &StageSelector::follow);
  follow();
}

std::optional<QString> StageSelector::pendingStage() const {
  return pending_ ? std::optional<QString>(pending_->stage) : std::nullopt;
}

void StageSelector::follow() {
  const Project* project = provider_.project();
  if (shown_.switchTo(project)) resetInput();
  if (project == nullptr) {
    dropPending();
  } else if (pending_) {
    recount(*project);
  }
  showStage();
}

void StageSelector::showStage() {
  const Project* project = provider_.project();
  field_->setEnabled(project != nullptr && !saving_);
  if (project != nullptr) field_->setCode(pending_ ? pending_->stage : project->lifecycleState);
}

void StageSelector::clearInput() {
  dropPending();
  delete failure_;
  failure_ = nullptr;
  saving_ = false;
  showStage();
}

void StageSelector::recount(const Project& project) {
  if (project.id != pending_->projectId || project.lifecycleState == pending_->stage) {
    dropPending();
    return;
  }
  const QStringList lines = crossedGateLines(project, pending_->stage);
  // With nothing crossed any more there is nothing to confirm; picking the stage again saves it.
  if (lines.isEmpty()) {
    dropPending();
    return;
  }
  if (lines != gateLines_) showWarning(pending_->stage, lines);
}

void StageSelector::choose(const QString& stage) {
  const Project* project = provider_.project();
  if (project == nullptr || saving_) return;
  delete failure_;
  failure_ = nullptr;
  if (stage == project->lifecycleState) {
    dropPending();
    return;
  }
  const QStringList lines = crossedGateLines(*project, stage);
  if (lines.isEmpty()) {
    dropPending();
    save(stage);
    return;
  }
  pending_ = Pending{project->id, stage};
  showWarning(stage, lines);
}

void StageSelector::showWarning(const QString& stage, const QStringList& gateLines) {
  delete warning_;
  warning_ = new Notice(Tone::Warning, {}, this);
  warning_->setObjectName(u"stageWarning"_s);
  warning_->setAccessibleName(u"Lưu ý trước khi chuyển giai đoạn"_s);
  const auto rich = [this](const QString& html) {
    QLabel* label = warning_->addText(html);
    label->setTextFormat(Qt::RichText);
    return label;
  };
  rich(
      u"Chuyển sang <b>%1</b> khi các bước kiểm tra sau vẫn còn việc chưa xong. Bạn vẫn có thể "
      u"chuyển; các việc còn thiếu sẽ tiếp tục hiển thị để bạn theo dõi."_s.arg(
          lifecycleStages().label(stage).toHtmlEscaped()));
  for (const QString& line : gateLines)
    rich(line);
  gateLines_ = gateLines;
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  confirm_ = new QPushButton(u"Vẫn chuyển giai đoạn"_s, warning_);
  later_ = new QPushButton(u"Để sau"_s, warning_);
  for (QPushButton* button : {confirm_, later_}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  setStyleRole(later_, "brmRole", u"secondary"_s);
  buttons->addStretch(1);
  warning_->body()->addLayout(buttons);
  connect(confirm_, &QPushButton::clicked, this, [this] {
    if (!pending_) return;
    const QString target = pending_->stage;
    dropPending();
    save(target);
  });
  connect(later_, &QPushButton::clicked, this, [this] {
    dropPending();
    showStage();
  });
  static_cast<QVBoxLayout*>(layout())->insertWidget(1, warning_);
}

void StageSelector::dropPending() {
  pending_.reset();
  gateLines_.clear();
  if (warning_ != nullptr) {
    warning_->hide();
    warning_->deleteLater();
  }
  warning_ = nullptr;
  confirm_ = nullptr;
  later_ = nullptr;
}

void StageSelector::save(const QString& stage) {
  saving_ = true;
  field_->setCode(stage);
  field_->setEnabled(false);
  saveProjectEdit(
      provider_,
      [stage](const Project& project) {
        Project next = project;
        next.lifecycleState = stage;
        return next;
      },
      this,
      [this, started = inputMark()](const QString& error) {
        if (resetSince(started)) return;
        saving_ = false;
        if (!error.isEmpty()) showFailure(error);
        follow();
      });
}

void StageSelector::showFailure(const QString& message) {
  delete failure_;
  failure_ = new Notice(Tone::Danger, {}, this);
  failure_->setObjectName(u"stageFailure"_s);
  failure_->addText(message);
  layout()->addWidget(failure_);
}

}  // namespace brelmora
