#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Renders a widget to build/screens/NAME.png so a developer can open and look at it.
inline QString saveScreenShot(QWidget& widget, const QString& name) {
  const QString folder = QStringLiteral(BRELMORA_SCREENS_DIR);
  QDir().mkpath(folder);
  const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
  widget.grab().save(path);
  return path;
}
