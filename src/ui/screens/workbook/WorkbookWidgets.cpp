#include "ui/screens/workbook/WorkbookWidgets.h"

#include "host/FileDialogService.h"
#include "ui/kit/Card.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/FormError.h"
#include "ui/kit/InputField.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/Theme.h"
#include "ui/shell/ProjectSave.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

QList<ChoiceOption> supplierChoices(const QList<Supplier>& suppliers) {
  QList<ChoiceOption> out;
  for (const Supplier& supplier : suppliers)
    out.append({supplier.id, supplier.name});
  return out;
}

QGridLayout* addFieldGrid(Card* card) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(10);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  card->body()->addLayout(grid);
  return grid;
}

QPushButton* addCardFooter(Card* card, const QString& removeText, FormError*& error) {
  auto* footer = new QHBoxLayout;
  error = new FormError(card);
  footer->addWidget(error, 1);
  auto* remove = new QPushButton(removeText, card);
  remove->setAutoDefault(false);
  setStyleRole(remove, "brmRole", u"secondary"_s);
  footer->addWidget(remove, 0, Qt::AlignRight);
  card->body()->addLayout(footer);
  return remove;
}

void enableWhileFilled(QPushButton* button, InputField* name) {
  button->setEnabled(!name->text().trimmed().isEmpty());
  QObject::connect(
      name->lineEdit(), &QLineEdit::textChanged, button,
      [button](const QString& text) { button->setEnabled(!text.trimmed().isEmpty()); });
}

void showWhenEmptied(NumberField* field, double value) {
  QObject::connect(field, &NumberField::committed, field,
                   [field, value](std::optional<double> committed) {
                     if (!committed) field->setValue(value);
                   });
}

void saveChoice(const WorkbookServices& services, ChoiceField* field, ProjectEdit edit) {
  field->clearError();
  saveProjectEdit(*services.projects, std::move(edit), field, [field](const QString& error) {
    if (!error.isEmpty()) field->showError(error);
  });
}

void saveAction(const WorkbookServices& services, FormError* error, ProjectEdit edit) {
  error->clearMessage();
  saveProjectEdit(*services.projects, std::move(edit), error, [error](const QString& message) {
    if (!message.isEmpty()) error->showMessage(message);
  });
}

CsvExport::CsvExport(const WorkbookServices& services, QString dialogTitle, QString suggestedName,
                     Rows rows, QWidget* parent)
    : QWidget(parent),
      services_(services),
      dialogTitle_(std::move(dialogTitle)),
      suggestedName_(std::move(suggestedName)),
      rows_(std::move(rows)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  status_->hide();
  layout->addWidget(status_, 1);
  button_ = new QPushButton(u"Xuất CSV"_s, this);
  button_->setAutoDefault(false);
  button_->setAccessibleName(dialogTitle_);
  setStyleRole(button_, "brmRole", u"secondary"_s);
  button_->setEnabled(services_.files != nullptr);
  layout->addWidget(button_, 0, Qt::AlignRight | Qt::AlignVCenter);
  connect(button_, &QPushButton::clicked, this, [this] {
    const QPointer<CsvExport> self(this);
    services_.files->saveFile(dialogTitle_, suggestedName_, {{u"Bảng tính CSV"_s, {u"csv"_s}}},
                              [self](std::optional<QString> path) {
                                if (self && path) self->exportTo(*path);
                              });
  });
}

void CsvExport::exportTo(const QString& path) {
  const Project* project = services_.projects->project();
  if (project == nullptr) return;
  QSaveFile file(path);
  bool ok = file.open(QIODevice::WriteOnly);
  if (ok) {
    const QByteArray bytes = csvFileBytes(rows_(*project));
    ok = file.write(bytes) == bytes.size() && file.commit();
  }
  status_->setText(ok ? QString(u"Đã lưu "_s + QFileInfo(path).fileName() + u"."_s)
                      : u"Không lưu được tệp. Hãy chọn thư mục khác hoặc đóng tệp nếu nó đang mở "
                        u"trong chương trình khác."_s);
  setStyleRole(status_, "brmRole", ok ? u"success"_s : u"error"_s);
  status_->show();
}

}  // namespace brelmora
