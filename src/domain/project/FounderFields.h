#pragma once

#include "domain/project/Codes.h"
#include "domain/project/Project.h"

#include <QList>
#include <QString>

#include <optional>

namespace brelmora {

enum class FounderFieldKind { Text, MultiLineText, Choice, Money, Date };

// One editable founder field, addressed by "founder.{field}".
struct FounderField {
  QString key;
  QString label;
  FounderFieldKind kind;
  QString hint;
  const CodeList* options = nullptr;  // choices only
};

// The eight founder fields, in table order.
const QList<FounderField>& FOUNDER_FIELDS();

// The field with this key, or nullptr.
const FounderField* findFounderField(QStringView key);

// The stored value of a text, choice or date field; none for money and unknown keys.
std::optional<QString> founderText(const Founder& founder, QStringView key);
// The stored amount of a money field; none for other and unknown keys.
std::optional<qint64> founderMoney(const Founder& founder, QStringView key);

// Edits that write one founder field; an unknown key or a key of the other kind changes nothing.
Project withFounderText(const Project& project, QStringView key,
                        const std::optional<QString>& value);
Project withFounderMoney(const Project& project, QStringView key, std::optional<qint64> value);

}  // namespace brelmora
