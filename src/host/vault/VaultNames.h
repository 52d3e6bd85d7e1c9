#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Names inside the document vault: which project ids and categories are folders, and how any
// caller-given file name becomes one safe file name that the vault accepts back unchanged.
namespace brelmora::vault {

inline constexpr qint64 kMaxFileBytes = 209715200;  // 200 MiB, inclusive
inline constexpr qsizetype kMaxNameChars = 120;     // Unicode scalar values

bool isValidProjectId(const QString& projectId);  // 1–64 of A–Z, a–z, 0–9 and "-"
bool isValidCategory(const QString& category);    // exactly one of vaultCategories()

struct SplitName {
  QString stem;
  QString extension;  // without the dot; empty when there is none
};

// The extension follows the last "." unless that dot starts the name (".env" has none).
SplitName splitExtension(const QString& name);

// The last path component without control and reserved characters, trimmed of white space and
// dots, "tai-lieu" when nothing is left, "_" before a reserved device name, shortened to 120
// characters keeping the extension. The result is a fixed point: sanitizing it again gives it.
QString sanitizeStoredName(const QString& name);

// The name, or "{stem} ({n}).{extension}" for the first n ≥ 2 at which nothing exists; the stem
// is shortened so that every candidate stays within 120 characters.
QString uniqueStoredName(const QString& name, const std::function<bool(const QString&)>& exists);

// True for a blocked extension (exe, msi, bat, … hta), ASCII case ignored: such files are shown
// in their folder instead of being started.
bool isBlockedOpenExtension(const QString& extension);

}  // namespace brelmora::vault
