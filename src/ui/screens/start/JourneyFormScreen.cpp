/*
 * Provides the shared shell of both journey forms. The constructor adds the heading block, and
 * addActions adds a hidden danger alert plus the submit and back buttons. submit runs
 * checkAnswers, then build, then passes the project to createProject on the provider and watches
 * the returned future. Success navigates to the dashboard. A throwing build, a failed future and a
 * cancelled future all go through fail, which re-enables the button and shows a message. The typed
 * fields are never cleared. creating_ blocks a second submit while one is pending.
 */
#include "ui/screens/start/JourneyFormScreen.h"

#include "domain/Clock.h"
#include "domain/Id.h"
#include "storage/ProjectProvider.h"
#include "storage/UserMessage.h"
#include "ui/kit/Label.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/Notice.h"
#include "ui/shell/Navigator.h"
#include "ui/shell/Routes.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {
const QString kSubmitText = u"Tạo dự án"_s;
const QString kCreatingText = u"Đang tạo…"_s;
}  // namespace

JourneyFormScreen::JourneyFormScreen(ScreenContext& context, const QString& eyebrow,
                                     const QString& heading, const QString& intro)
    : Screen(context) {
  // submit dereferences both the project store and the clock without further checks.
  Q_ASSERT(context.projects != nullptr && context.clock != nullptr);
  page()->addWidget(roleLabel(eyebrow, u"eyebrow"_s, this));
  page()->setSpacing(16);
  addHeading(heading, intro);
  page()->addSpacing(4);
}

void JourneyFormScreen::addActions() {
  // The alert stays hidden until showAlert fills and shows it.
  alert_ = new Notice(Tone::Danger, {}, this);
  alert_->setObjectName(u"journeyAlert"_s);
  alertText_ = alert_->addText(QString());
  alert_->hide();
  page()->addWidget(alert_);

  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  submit_ = new QPushButton(kSubmitText, this);
  submit_->setObjectName(u"createProject"_s);
  submit_->setAutoDefault(false);
  submit_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(submit_, &QPushButton::clicked, this, &JourneyFormScreen::submit);
  row->addWidget(submit_);
  row->addWidget(new LinkButton(u"Quay lại"_s, paths::str(paths::kStart), navigator(),
                                LinkStyle::Secondary, this));
  row->addStretch(1);
  page()->addLayout(row);
  page()->addStretch(1);
}

void JourneyFormScreen::showAlert(const QString& message) {
  alertText_->setText(message);
  // The accessible name follows the message, so the alert is identified by its current text.
  alert_->setAccessibleName(message);
  alert_->show();
}

void JourneyFormScreen::setCreating(bool creating) {
  creating_ = creating;
  submit_->setEnabled(!creating);
  submit_->setText(creating ? kCreatingText : kSubmitText);
}

void JourneyFormScreen::fail(const std::exception_ptr& error) {
  setCreating(false);
  showAlert(userMessage(error));
}

void JourneyFormScreen::submit() {
  // A click during a pending creation is ignored, so one project is not created twice.
  if (creating_) return;
  // A message from a previous attempt is hidden before the new check runs.
  alert_->hide();
  if (!checkAnswers()) return;
  setCreating(true);

  Project project;
  try {
    // The project id and the creation time are fixed once here. The lambda gives build a fresh id
    // each time it is called.
    project = build(CreationContext{newId(), context().clock->now(), [] { return newId(); }});
  } catch (...) {
    // Answers no valid project can hold (a name over 200 characters) land here; they are not a
    // validation error of the store, so the general message is shown.
    fail(std::current_exception());
    return;
  }

  // The watcher is parented to the screen and removes itself once finished.
  auto* watcher = new QFutureWatcher<Project>(this);
  connect(watcher, &QFutureWatcher<Project>::finished, this, [this, watcher] {
    watcher->deleteLater();
    try {
      // For a future that ended with an exception, waitForFinished rethrows it here, so the
      // failure reaches fail.
      watcher->future().waitForFinished();
    } catch (...) {
      fail(std::current_exception());
      return;
    }
    // A cancelled creation carries no exception, so fail receives a null one.
    if (watcher->future().isCanceled()) {
      fail(nullptr);
      return;
    }
    navigator().navigate(paths::str(paths::kDashboard));
  });
  // The future is set after the connection, so a future that is already finished still delivers
  // its signal.
  watcher->setFuture(context().projects->createProject(project));
}

}  // namespace brelmora
