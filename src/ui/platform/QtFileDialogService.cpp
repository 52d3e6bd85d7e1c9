#include "ui/platform/QtFileDialogService.h"

#include <QFileDialog>

namespace brelmora {

void QtFileDialogService::openFiles(const QString& title, const QList<FileFilter>& filters,
                                    bool multiple, PathsCallback done) {
  auto* dialog = new QFileDialog(parent_, title);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  dialog->setNameFilters(dialogFilterTexts(filters));
  QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done](int result) {
    const QStringList files = dialog->selectedFiles();
    if (result == QDialog::Accepted && !files.isEmpty()) {
      done(files);
    } else {
      done(std::nullopt);
    }
  });
  dialog->open();
}

void QtFileDialogService::saveFile(const QString& title, const QString& suggestedName,
                                   const QList<FileFilter>& filters, PathCallback done) {
  auto* dialog = new QFileDialog(parent_, title);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilters(dialogFilterTexts(filters));
  dialog->selectFile(suggestedName);
  QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done](int result) {
    const QStringList files = dialog->selectedFiles();
    if (result == QDialog::Accepted && !files.isEmpty()) {
      done(files.first());
    } else {
      done(std::nullopt);
    }
  });
  dialog->open();
}

}  // namespace brelmora
