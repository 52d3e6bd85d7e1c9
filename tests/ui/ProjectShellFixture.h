#pragma once

#include "storage/ProjectProvider.h"
#include "storage/StorageFixture.h"
#include "support/MemoryPreferences.h"
#include "support/ShellHarness.h"
#include "ui/screens/dashboard/DashboardScreen.h"
#include "ui/screens/start/StartScreens.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>

namespace brelmora {

// The real shell with the start, journey and dashboard screens over a provider on a real
// database file.
class ProjectShellFixture : public StorageFixture {
 protected:
  ProjectShellFixture() {
    harness_ = std::make_unique<ShellHarness>(
        [this](ScreenRegistry& registry, ScreenContext& context) {
          context.projects = provider_.get();
          registerStartScreens(registry);
          registerDashboardScreen(registry);
        },
        QStringLiteral("/tools"));
    provider_->start();
    settle();
  }

  // Lets queued saves, loads and fetches finish and their results reach the widgets.
  void settle() {
    for (int turn = 0; turn < 4; ++turn) {
      provider_->waitForIdle();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
  }

  void open(const QString& address) {
    harness_->open(address);
    settle();
  }

  template <typename W = QWidget>
  W* find(const QString& name) const {
    return harness_->window().findChild<W*>(name);
  }

  QString currentPath() { return harness_->navigator().current().path; }

  MemoryPreferences prefs_;
  std::unique_ptr<ProjectProvider> provider_ = std::make_unique<ProjectProvider>(store_, prefs_);
  std::unique_ptr<ShellHarness> harness_;
};

}  // namespace brelmora
