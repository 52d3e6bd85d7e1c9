#include "ui/shell/ScreenContext.h"

#include "domain/AppInfo.h"
#include "domain/Clock.h"
#include "domain/Time.h"
#include "ui/shell/Routes.h"

using namespace Qt::StringLiterals;

namespace brelmora {

PlatformInfo PlatformInfo::desktop() {
  PlatformInfo info;
  info.kind = u"windows"_s;
  info.documentsPath = paths::str(paths::kStudioDocuments);
  info.evidencePath = paths::str(paths::kStudioEvidence);
  info.extraNav = {
      {u"Kho tài liệu"_s, info.documentsPath, u"document"_s, {}},
      {u"Ảnh hiện trạng mặt bằng"_s, info.evidencePath, u"camera"_s, {}},
  };
  return info;
}

bool PlatformInfo::isDesktop() const {
  return kind == u"windows"_s;
}

QString PlatformInfo::productName() const {
  return isDesktop() ? productFullName() : productShortName();
}

QMap<QString, QString> PlatformInfo::studioToolPaths() const {
  QMap<QString, QString> out{
      {u"opening"_s, paths::str(paths::kStudioOpening)},
      {u"floorPlan"_s, paths::str(paths::kStudioFloorPlan)},
      {u"barWorkflow"_s, paths::str(paths::kStudioBarWorkflow)},
      {u"electrical"_s, paths::str(paths::kStudioElectrical)},
      {u"finance"_s, paths::str(paths::kStudioFinance)},
  };
  if (!documentsPath.isEmpty()) out.insert(u"documents"_s, documentsPath);
  if (!evidencePath.isEmpty()) out.insert(u"evidence"_s, evidencePath);
  return out;
}

QDate ScreenContext::today() const {
  return clock != nullptr ? hanoiToday(clock->now()) : QDate();
}

}  // namespace brelmora
