#include "ui/screens/project/ProjectOverview.h"

#include "domain/project/Codes.h"
#include "storage/ProjectProvider.h"
#include "storage/UserMessage.h"
#include "ui/kit/Card.h"
#include "ui/kit/Label.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/Theme.h"
#include "ui/project/FounderFieldEditor.h"
#include "ui/project/StageSelector.h"
#include "ui/sections/GateCards.h"
#include "ui/shell/ProjectSave.h"
#include "ui/shell/Routes.h"
#include "ui/shell/ScreenContext.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

Card* titledCard(const QString& title, QWidget* parent) {
  auto* card = new Card(parent);
  card->setAccessibleName(title);
  card->body()->addWidget(roleLabel(title, u"h3"_s, card));
  return card;
}

}  // namespace

OtherProjectRow::OtherProjectRow(ScreenContext& context, const ProjectSummary& summary,
                                 QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 4, 0, 4);
  auto* row = new QHBoxLayout;
  text_ = roleLabel({}, {}, this);
  open_ = new QPushButton(u"Mở dự án này"_s, this);
  open_->setAutoDefault(false);
  setStyleRole(open_, "brmRole", u"secondary"_s);
  row->addWidget(text_, 1);
  row->addWidget(open_);
  column->addLayout(row);
  error_ = roleLabel({}, u"error"_s, this);
  error_->hide();
  column->addWidget(error_);
  ProjectProvider* provider = context.projects;
  connect(open_, &QPushButton::clicked, this, [this, provider] {
    error_->hide();
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher] {
      watcher->deleteLater();
      try {
        watcher->future().waitForFinished();
      } catch (...) {
        error_->setText(userMessage(std::current_exception()));
        error_->show();
      }
    });
    watcher->setFuture(provider->selectProject(id_));
  });
  setSummary(summary);
}

void OtherProjectRow::setSummary(const ProjectSummary& summary) {
  id_ = summary.id;
  setObjectName(u"project-"_s + summary.id);
  text_->setText(summary.name + u" · "_s + lifecycleStages().label(summary.lifecycleState));
  open_->setAccessibleName(u"Mở dự án này: "_s + summary.name);
}

ProjectOverview::ProjectOverview(ScreenContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
  setObjectName(u"projectOverview"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  ProjectProvider& provider = *context.projects;

  Card* general = titledCard(u"Thông tin chung"_s, this);
  auto* nameLabel = roleLabel(u"Tên dự án"_s, u"fieldLabel"_s, general);
  nameInput_ = new QLineEdit(general);
  nameInput_->setAccessibleName(u"Tên dự án"_s);
  nameLabel->setBuddy(nameInput_);
  nameSave_ = new QPushButton(u"Lưu"_s, general);
  nameSave_->setAutoDefault(false);
  auto* nameRow = new QHBoxLayout;
  nameRow->setSpacing(8);
  nameRow->addWidget(nameInput_, 1);
  nameRow->addWidget(nameSave_);
  nameStatus_ = roleLabel({}, u"error"_s, general);
  nameStatus_->hide();
  general->body()->addWidget(nameLabel);
  general->body()->addLayout(nameRow);
  general->body()->addWidget(nameStatus_);
  connect(nameSave_, &QPushButton::clicked, this, &ProjectOverview::saveName);
  connect(nameInput_, &QLineEdit::returnPressed, this, &ProjectOverview::saveName);
  journeyLine_ = roleLabel({}, u"muted"_s, general);
  general->body()->addWidget(journeyLine_);
  stage_ = new StageSelector(provider, general);
  general->body()->addWidget(stage_);
  layout->addWidget(general);

  Card* direction = titledCard(u"Định hướng"_s, this);
  for (const QString& key : {u"founder.budgetRange"_s, u"founder.capitalVnd"_s,
                             u"founder.areaPreference"_s, u"founder.targetOpeningDate"_s}) {
    direction->body()->addWidget(new FounderFieldEditor(provider, key, direction));
  }
  layout->addWidget(direction);

  auto* checks = new QWidget(this);
  checks->setObjectName(u"gateChecks"_s);
  checks->setAccessibleName(u"Các bước kiểm tra"_s);
  auto* checksLayout = new QVBoxLayout(checks);
  checksLayout->setContentsMargins(0, 8, 0, 0);
  checksLayout->setSpacing(8);
  checksLayout->addWidget(roleLabel(u"Các bước kiểm tra"_s, u"h2"_s, checks));
  checksLayout->addWidget(
      roleLabel(u"Mỗi bước kiểm tra liệt kê việc nên xong trước khi sang giai đoạn "
                u"tiếp theo. Đây là lời khuyên, không chặn bạn chuyển giai đoạn."_s,
                u"muted"_s, checks));
  gates_ = new GateCards(context, checks);
  checksLayout->addWidget(gates_);
  layout->addWidget(checks);

  Card* others = titledCard(u"Dự án khác trên thiết bị này"_s, this);
  others->setObjectName(u"otherProjects"_s);
  auto* rows = new QVBoxLayout;
  rows->setSpacing(4);
  others->body()->addLayout(rows);
  others_ = others;
  otherRows_ = std::make_unique<KeyedList<ProjectSummary, OtherProjectRow>>(
      rows, [](const ProjectSummary& summary) { return summary.id; },
      [this, others](const ProjectSummary& summary) {
        return new OtherProjectRow(context_, summary, others);
      },
      [](OtherProjectRow* row, const ProjectSummary& summary) { row->setSummary(summary); });
  layout->addWidget(others);
  connect(&provider, &ProjectProvider::changed, this, [this] {
    if (const Project* project = context_.projects->project()) showOtherProjects(*project);
  });

  layout->addWidget(new LinkButton(u"+ Tạo thêm dự án"_s, paths::str(paths::kStart),
                                   *context.navigator, LinkStyle::Link, this));
}

ProjectOverview::~ProjectOverview() = default;

void ProjectOverview::showProject(const Project& project) {
  if (project.name != shownName_) {
    shownName_ = project.name;
    nameInput_->setText(project.name);
  }
  journeyLine_->setText(u"Hành trình: %1 · Thành phố: %2"_s.arg(journeys().label(project.journey),
                                                                cities().label(project.city)));
  gates_->showProject(project);
  showOtherProjects(project);
}

void ProjectOverview::clearInput() {
  nameInput_->setText(shownName_);
  nameStatus_->clear();
  nameStatus_->hide();
  nameSave_->setEnabled(true);
}

void ProjectOverview::showOtherProjects(const Project& project) {
  QList<ProjectSummary> others;
  for (const ProjectSummary& summary : context_.projects->projects()) {
    if (summary.id != project.id) others.append(summary);
  }
  otherRows_->reconcile(others);
  others_->setVisible(!others.isEmpty());
}

void ProjectOverview::saveName() {
  const QString name = nameInput_->text().trimmed();
  const auto show = [this](const QString& text, const QString& role) {
    nameStatus_->setText(text);
    setStyleRole(nameStatus_, "brmRole", role);
    nameStatus_->setVisible(!text.isEmpty());
  };
  if (name.isEmpty()) {
    show(u"Tên dự án không được để trống."_s, u"error"_s);
    return;
  }
  show({}, u"error"_s);
  nameSave_->setEnabled(false);
  saveProjectEdit(
      *context_.projects,
      [name](const Project& project) {
        Project next = project;
        next.name = name;
        return next;
      },
      this,
      [this, show, name, started = inputMark()](const QString& error) {
        if (resetSince(started)) return;
        nameSave_->setEnabled(true);
        if (!error.isEmpty()) {
          show(error, u"error"_s);
          return;
        }
        nameInput_->setText(name);
        show(u"Đã lưu."_s, u"success"_s);
      });
}

}  // namespace brelmora
