#include "ui/shell/Location.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

QString decode(QStringView text) {
  QString plus = text.toString();
  plus.replace(u'+', u' ');
  return QUrl::fromPercentEncoding(plus.toUtf8());
}

QString encode(const QString& text) {
  return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString normalisePath(QStringView raw) {
  QString path = raw.toString();
  if (!path.startsWith(u'/')) path.prepend(u'/');
  while (path.size() > 1 && path.endsWith(u'/'))
    path.chop(1);
  return path;
}

}  // namespace

Location Location::parse(const QString& address) {
  Location location;
  QStringView rest(address);
  rest = rest.trimmed();
  if (const qsizetype hash = rest.indexOf(u'#'); hash >= 0) {
    location.fragment = decode(rest.mid(hash + 1));
    rest = rest.left(hash);
  }
  if (const qsizetype question = rest.indexOf(u'?'); question >= 0) {
    for (QStringView pair : rest.mid(question + 1).split(u'&', Qt::SkipEmptyParts)) {
      const qsizetype eq = pair.indexOf(u'=');
      if (eq < 0) {
        location.query.append({decode(pair), QString()});
      } else {
        location.query.append({decode(pair.left(eq)), decode(pair.mid(eq + 1))});
      }
    }
    rest = rest.left(question);
  }
  location.path = normalisePath(rest);
  return location;
}

QString Location::toString() const {
  QString out = path;
  for (qsizetype i = 0; i < query.size(); ++i) {
    out += (i == 0 ? u'?' : u'&') + encode(query.at(i).first) + u'=' + encode(query.at(i).second);
  }
  if (!fragment.isEmpty()) out += u'#' + encode(fragment);
  return out;
}

std::optional<QString> Location::queryValue(const QString& key) const {
  for (const auto& [name, value] : query) {
    if (name == key) return value;
  }
  return std::nullopt;
}

Location Location::withQuery(const QString& key, const std::optional<QString>& value) const {
  Location copy = *this;
  qsizetype at = -1;
  for (qsizetype i = copy.query.size() - 1; i >= 0; --i) {
    if (copy.query.at(i).first == key) {
      at = i;
      copy.query.removeAt(i);
    }
  }
  if (value) {
    if (at < 0 || at > copy.query.size()) at = copy.query.size();
    copy.query.insert(at, {key, *value});
  }
  return copy;
}

QList<QString> Location::segments() const {
  QList<QString> out;
  for (QStringView part : QStringView(path).split(u'/', Qt::SkipEmptyParts)) {
    out.append(QUrl::fromPercentEncoding(part.toUtf8()));
  }
  return out;
}

}  // namespace brelmora
