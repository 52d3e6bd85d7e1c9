#include "host/AppDataDir.h"

#include "storage/HostApi.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace brelmora {

QString AppDataDir::path() const {
  if (!override_.isEmpty()) return QDir(override_).absolutePath();
  // GenericDataLocation is the user's roaming data root on desktop platforms (XDG data home on
  // Linux); the application's own sub-folder is named after its identifier.
  const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (root.isEmpty()) {
    throw HostError(QString::fromLatin1(host_codes::kNoDataDir),
                    u"Không tìm thấy thư mục dữ liệu của ứng dụng."_s);
  }
  return QDir(root).absoluteFilePath(QString::fromLatin1(kApplicationId));
}

}  // namespace brelmora
