#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace brelmora {

// A file-type filter of a native dialog: a display name and extensions without dots.
struct FileFilter {
  QString name;
  QStringList extensions;
};

// Native open and save dialogs. Answers arrive through the callback; nothing means cancelled.
class FileDialogService {
 public:
  using PathsCallback = std::function<void(std::optional<QStringList>)>;
  using PathCallback = std::function<void(std::optional<QString>)>;

  virtual ~FileDialogService() = default;

  // Files only, never folders; `multiple` allows choosing several.
  virtual void openFiles(const QString& title, const QList<FileFilter>& filters, bool multiple,
                         PathsCallback done) = 0;
  virtual void saveFile(const QString& title, const QString& suggestedName,
                        const QList<FileFilter>& filters, PathCallback done) = 0;
};

// "Ảnh (png, jpg)" style filter texts as Qt's dialogs expect them: "Ảnh (*.png *.jpg)".
QStringList dialogFilterTexts(const QList<FileFilter>& filters);

}  // namespace brelmora
