#include "domain/AppInfo.h"

using namespace Qt::StringLiterals;

namespace brelmora {

QString appVersion() {
  return u"1.1.0"_s;
}

QString productShortName() {
  return u"Brelmora"_s;
}

QString productFullName() {
  return u"Brelmora Studio Pro"_s;
}

}  // namespace brelmora
