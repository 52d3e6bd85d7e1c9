#pragma once

#include "host/FileDialogService.h"

#include <QPointer>
#include <QWidget>

namespace brelmora {

// Native file dialogs, opened window-modal over `parent` without a nested event loop.
class QtFileDialogService : public FileDialogService {
 public:
  explicit QtFileDialogService(QWidget* parent = nullptr) : parent_(parent) {}
  void setParentWindow(QWidget* parent) { parent_ = parent; }

  void openFiles(const QString& title, const QList<FileFilter>& filters, bool multiple,
                 PathsCallback done) override;
  void saveFile(const QString& title, const QString& suggestedName,
                const QList<FileFilter>& filters, PathCallback done) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace brelmora
