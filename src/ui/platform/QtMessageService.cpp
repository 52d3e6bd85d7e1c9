#include "ui/platform/QtMessageService.h"

#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace brelmora {

void QtMessageService::showMessage(const QString& title, const QString& text) {
  auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void QtMessageService::confirm(const QString& title, const QString& text,
                               std::function<void(bool yes)> answered) {
  auto* box = new QMessageBox(QMessageBox::Question, title, text, QMessageBox::NoButton, parent_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  QAbstractButton* yes = box->addButton(u"Có"_s, QMessageBox::YesRole);
  box->addButton(u"Không"_s, QMessageBox::NoRole);
  QObject::connect(box, &QMessageBox::finished, box,
                   [box, yes, answered](int) { answered(box->clickedButton() == yes); });
  box->open();
}

}  // namespace brelmora
