#include "host/vault/VaultNames.h"

#include "domain/documents/DocumentRecord.h"

#include <array>

namespace brelmora::vault {

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<QStringView, 22> kReservedDeviceNames{
    u"CON",  u"PRN",  u"AUX",  u"NUL",  u"COM1", u"COM2", u"COM3", u"COM4",
    u"COM5", u"COM6", u"COM7", u"COM8", u"COM9", u"LPT1", u"LPT2", u"LPT3",
    u"LPT4", u"LPT5", u"LPT6", u"LPT7", u"LPT8", u"LPT9"};

constexpr std::array<QStringView, 16> kBlockedOpenExtensions{
    u"exe", u"msi", u"bat", u"cmd", u"com", u"scr", u"ps1", u"vbs",
    u"vbe", u"js",  u"jse", u"wsf", u"jar", u"lnk", u"reg", u"hta"};

bool isRemovedChar(char32_t c) {
  if (c <= 0x1F || (c >= 0x7F && c <= 0x9F)) return true;
  switch (c) {
    case U'<':
    case U'>':
    case U':':
    case U'"':
    case U'/':
    case U'\\':
    case U'|':
    case U'?':
    case U'*':
      return true;
    default:
      return false;
  }
}

qsizetype scalarCount(const QString& text) {
  return text.toUcs4().size();
}

// The first n Unicode scalar values.
QString firstScalars(const QString& text, qsizetype n) {
  const QList<uint> scalars = text.toUcs4();
  if (n >= scalars.size()) return text;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(scalars.constData()), n);
}

QString trimmedOfDots(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin] == u'.')
    ++begin;
  while (end > begin && text[end - 1] == u'.')
    --end;
  return text.mid(begin, end - begin);
}

bool isReservedDeviceName(const QString& stem) {
  for (const auto reserved : kReservedDeviceNames) {
    if (stem.compare(reserved, Qt::CaseInsensitive) == 0 && stem.size() == reserved.size())
      return true;
  }
  return false;
}

QString joined(const QString& stem, const QString& extension) {
  return extension.isEmpty() ? stem : stem + u'.' + extension;
}

// One pass of the rules; a pass can leave a name that a second pass changes (a cut that ends in
// a space, or an extension so long that the stem disappears), so callers repeat it.
QString sanitizeOnce(const QString& name) {
  const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
  const QString last = slash >= 0 ? name.mid(slash + 1) : name;
  QString kept;
  for (const char32_t c : last.toUcs4()) {
    if (!isRemovedChar(c)) kept.append(QString::fromUcs4(&c, 1));
  }
  QString result = trimmedOfDots(kept.trimmed()).trimmed();
  if (result.isEmpty()) result = u"tai-lieu"_s;
  if (isReservedDeviceName(splitExtension(result).stem)) result.prepend(u'_');
  if (scalarCount(result) > kMaxNameChars) {
    const SplitName split = splitExtension(result);
    const qsizetype e = scalarCount(split.extension);
    const QString stem =
        e >= kMaxNameChars - 1 ? QString() : firstScalars(split.stem, kMaxNameChars - 1 - e);
    result = split.extension.isEmpty() ? stem : stem + u'.' + split.extension;
  }
  return result;
}

}  // namespace

bool isValidProjectId(const QString& projectId) {
  if (projectId.isEmpty() || projectId.size() > 64) return false;
  for (const QChar c : projectId) {
    const char16_t u = c.unicode();
    const bool ok = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                    (u >= u'0' && u <= u'9') || u == u'-';
    if (!ok) return false;
  }
  return true;
}

bool isValidCategory(const QString& category) {
  return vaultCategories().contains(category);
}

SplitName splitExtension(const QString& name) {
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot <= 0) return {name, QString()};
  return {name.left(dot), name.mid(dot + 1)};
}

QString sanitizeStoredName(const QString& name) {
  QString current = sanitizeOnce(name);
  // A few passes reach the fixed point: each one only removes characters or prefixes "_" once.
  for (int pass = 0; pass < 4; ++pass) {
    const QString next = sanitizeOnce(current);
    if (next == current) return current;
    current = next;
  }
  return current;
}

QString uniqueStoredName(const QString& name, const std::function<bool(const QString&)>& exists) {
  if (!exists(name)) return name;
  const SplitName split = splitExtension(name);
  for (qint64 n = 2;; ++n) {
    const QString suffix = u" (%1)"_s.arg(n);
    const qsizetype extensionRoom =
        split.extension.isEmpty() ? 0 : 1 + scalarCount(split.extension);
    qsizetype stemRoom = kMaxNameChars - scalarCount(suffix) - extensionRoom;
    QString extension = split.extension;
    if (stemRoom < 1) {
      // An extension of a hundred characters or so: keep one character of stem, cut the rest.
      stemRoom = 1;
      extension = firstScalars(extension, kMaxNameChars - scalarCount(suffix) - 2);
    }
    const QString candidate = joined(firstScalars(split.stem, stemRoom) + suffix, extension);
    if (!exists(candidate)) return candidate;
  }
}

bool isBlockedOpenExtension(const QString& extension) {
  for (const auto blocked : kBlockedOpenExtensions) {
    if (extension.compare(blocked, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

}  // namespace brelmora::vault
