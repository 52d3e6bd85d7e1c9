#pragma once

// The setup shared by the screen benchmarks: an offscreen application with the theme, a
// temporary data folder, the user-interface services, and the synthetic project (8 MB unless a
// size is given) or a document of the caller's loaded as the current project.

#include "storage/ProjectProvider.h"
#include "support/SyntheticProject.h"
#include "ui/HostServices.h"
#include "ui/UiServices.h"
#include "ui/kit/Theme.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace brelmora::bench {

// Lets deleted screens go and posted layouts run.
inline void settle() {
  for (int turn = 0; turn < 3; ++turn) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

struct OffscreenByDefault {
  OffscreenByDefault() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  }
};

class SyntheticGui : OffscreenByDefault {
 public:
  SyntheticGui(int& argc, char** argv, const testing::SyntheticSize& size = {})
      : SyntheticGui(argc, argv, testing::syntheticProject(size)) {}

  SyntheticGui(int& argc, char** argv, const Json& document)
      : app_(argc, argv),
        host_(AppDataDir(temp_.filePath(QStringLiteral("data")))),
        services_(host_) {
    applyTheme(app_);
    ProjectProvider& provider = services_.provider();
    provider.start();
    provider.waitForIdle();
    provider.createProject(document);
    provider.waitForIdle();
    QCoreApplication::processEvents();
    if (provider.project() == nullptr) {
      std::fputs("the project did not load\n", stderr);
      std::exit(2);
    }
  }

  HostServices& host() { return host_; }
  UiServices& services() { return services_; }
  ProjectProvider& provider() { return services_.provider(); }

 private:
  QApplication app_;
  QTemporaryDir temp_;
  HostServices host_;
  UiServices services_;
};

}  // namespace brelmora::bench
