#pragma once

#include <QList>
#include <QString>

namespace brelmora {

// One entry of a navigation list; studio entries also carry a one-line summary.
struct NavEntry {
  QString label;
  QString path;
  QString icon;
  QString summary;
};

// The sidebar's main navigation, nine entries in order.
const QList<NavEntry>& mainNavigation();
// The five studio tools of "Công cụ chuyên sâu".
const QList<NavEntry>& studioTools();

// Whether an entry is the current one: its path or below it; "/" only on "/" itself.
bool isCurrentNavPath(const QString& entryPath, const QString& currentPath);

}  // namespace brelmora
