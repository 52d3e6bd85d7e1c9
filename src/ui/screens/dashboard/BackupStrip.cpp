#include "ui/screens/dashboard/BackupStrip.h"

#include "domain/format/Display.h"
#include "ui/kit/Icon.h"
#include "ui/kit/Label.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/Theme.h"
#include "ui/shell/Routes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

BackupStrip::BackupStrip(Navigator& navigator, QWidget* parent) : QFrame(parent) {
  setObjectName(u"backupStrip"_s);
  setAccessibleName(u"Trạng thái sao lưu"_s);
  setStyleRole(this, "brmRole", u"strip"_s);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 10, 12, 10);
  row->setSpacing(12);
  icon_ = new Icon(u"save"_s, 22, this);
  row->addWidget(icon_, 0, Qt::AlignVCenter);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addWidget(roleLabel(u"Dữ liệu lưu trên thiết bị này."_s, u"muted"_s, this));
  status_ = roleLabel(QString(), u"strong"_s, this);
  texts->addWidget(status_);
  row->addLayout(texts, 1);
  row->addWidget(new LinkButton(u"Sao lưu"_s, paths::str(paths::kBackup), navigator,
                                LinkStyle::Secondary, this),
                 0, Qt::AlignVCenter);
  setPending();
}

void BackupStrip::setPending() {
  status_->clear();
  setTone(false);
}

void BackupStrip::setStatus(const std::optional<BackupStatus>& status) {
  QString text;
  if (status && status->lastExportedAt) {
    text = u"Sao lưu gần nhất: "_s % formatTimestamp(status->lastExportedAt) %
           (status->hasUnexportedChanges ? u" · có thay đổi mới"_s : QString()) % u"."_s;
  } else {
    text = u"Chưa có bản sao lưu."_s;
  }
  status_->setText(text);
  setTone(!status || status->hasUnexportedChanges);
}

void BackupStrip::setTone(bool warning) {
  const QString tone = warning ? u"warning"_s : QString();
  setProperty("tone", tone);
  setStyleRole(this, "brmRole", u"strip"_s);
  icon_->setProperty("tone", tone);
  setStyleRole(icon_, "brmRole", u"stripIcon"_s);
}

QString BackupStrip::statusText() const {
  return status_->text();
}

bool BackupStrip::isWarning() const {
  return property("tone").toString() == u"warning"_s;
}

}  // namespace brelmora
