#include "ui/platform/QtOpenerService.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace brelmora {

bool QtOpenerService::openPath(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtOpenerService::revealPath(const QString& path) {
  // Desktop environments offer no common "select this file" call; opening the containing folder
  // is the portable equivalent.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

bool QtOpenerService::openLink(const QUrl& url) {
  if (!isExternalLink(url)) return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace brelmora
