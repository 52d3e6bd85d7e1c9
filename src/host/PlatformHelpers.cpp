#include "host/FileDialogService.h"
#include "host/OpenerService.h"

using namespace Qt::StringLiterals;

namespace brelmora {

QStringList dialogFilterTexts(const QList<FileFilter>& filters) {
  QStringList texts;
  for (const FileFilter& f : filters) {
    QStringList patterns;
    for (const QString& ext : f.extensions)
      patterns.append(u"*."_s + ext);
    texts.append(u"%1 (%2)"_s.arg(f.name, patterns.join(u' ')));
  }
  return texts;
}

bool isExternalLink(const QUrl& url) {
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  return scheme == u"http"_s || scheme == u"https"_s || scheme == u"mailto"_s || scheme == u"tel"_s;
}

}  // namespace brelmora
