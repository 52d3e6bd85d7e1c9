#include "ui/Application.h"

#include "domain/AppInfo.h"
#include "host/AppDataDir.h"
#include "storage/ProjectProvider.h"
#include "ui/HostServices.h"
#include "ui/UiServices.h"
#include "ui/kit/Theme.h"
#include "ui/screens/menu/MenuScreens.h"
#include "ui/screens/project/ProjectScreens.h"
#include "ui/screens/shell/ShellScreens.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Navigator.h"
#include "ui/shell/Screen.h"
#include "ui/shell/Shell.h"

#include <QApplication>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Reports the window once the shell has painted, then closes it (start-up tests, benchmarks).
class StartReporter : public QObject {
 public:
  StartReporter(MainWindow* window, int exitAfterMs)
      : QObject(window), window_(window), delay_(exitAfterMs) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint && watched == window_->shell()) {
      done_ = true;
      QTimer::singleShot(delay_, window_, [this] { report(); });
    }
    return false;
  }

 private:
  void report() {
    QJsonObject info{
        {u"title"_s, window_->windowTitle()},
        {u"width"_s, window_->width()},
        {u"height"_s, window_->height()},
        {u"minimumWidth"_s, window_->minimumWidth()},
        {u"minimumHeight"_s, window_->minimumHeight()},
    };
    if (auto* shell = qobject_cast<Shell*>(window_->shell())) {
      info.insert(u"address"_s, shell->currentMatch().location.toString());
      if (shell->currentScreen() != nullptr) {
        info.insert(u"screen"_s, shell->currentScreen()->objectName());
      }
    }
    std::fputs(QJsonDocument(info).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
    std::fflush(stdout);
    window_->close();
  }

  MainWindow* window_;
  int delay_;
  bool done_ = false;
};

}  // namespace

StartupOptions parseStartupOptions(const QStringList& arguments) {
  StartupOptions options;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments.at(i);
    const auto takeValue = [&]() -> QString {
      if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
        throw StartupError("option " + arg.toStdString() + " needs a value");
      }
      return arguments.at(++i);
    };
    if (arg == u"--data-dir"_s) {
      options.dataDir = takeValue();
    } else if (arg.startsWith(u"--data-dir="_s)) {
      options.dataDir = arg.mid(11);
      if (options.dataDir.isEmpty()) throw StartupError("option --data-dir needs a value");
    } else if (arg == u"--open"_s) {
      options.openPath = takeValue();
    } else if (arg.startsWith(u"--open="_s)) {
      options.openPath = arg.mid(7);
      if (options.openPath.isEmpty()) throw StartupError("option --open needs a value");
    } else if (arg == u"--exit-after-start"_s) {
      bool ok = false;
      const int ms = takeValue().toInt(&ok);
      if (!ok || ms < 0) throw StartupError("option --exit-after-start needs milliseconds");
      options.exitAfterStartMs = ms;
    } else {
      throw StartupError("unknown argument " + arg.toStdString());
    }
  }
  return options;
}

int runApplication(int& argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(kApplicationId));
  QApplication::setApplicationDisplayName(productFullName());
  QApplication::setApplicationVersion(appVersion());

  const StartupOptions options = parseStartupOptions(QApplication::arguments());
  HostServices host(options.dataDir.isEmpty() ? AppDataDir() : AppDataDir(options.dataDir));
  applyTheme(app);

  Navigator navigator(options.openPath);
  ScreenContext context;
  context.navigator = &navigator;
  context.host = &host;
  ScreenRegistry screens;
  registerShellScreens(screens);
  registerMenuScreens(screens);
  registerProjectScreens(screens);

  // Declared before the window so that screens are destroyed before the services they read.
  std::unique_ptr<UiServices> services;
  MainWindow window;
  host.setParentWindow(&window);
  window.show();

  // The user-interface services are built once the window is up, so "Đang mở…" paints first;
  // then the shell appears and the project provider begins its first load.
  QTimer::singleShot(0, &window, [&window, &host, &options, &services, &context, &screens] {
    services = std::make_unique<UiServices>(host);
    context.clock = &services->clock();
    context.projects = &services->provider();
    auto* shell = new Shell(context, screens);
    if (options.exitAfterStartMs) {
      shell->installEventFilter(new StartReporter(&window, *options.exitAfterStartMs));
    }
    window.showShell(shell);
    services->provider().start();
  });
  return QApplication::exec();
}

}  // namespace brelmora
