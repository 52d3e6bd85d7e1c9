#include "domain/menu/Units.h"

#include "domain/Numeric.h"
#include "domain/project/Codes.h"

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

QList<UnitInfo> buildUnitTable() {
  struct Row {
    QString code;
    QString family;
    double factor;
  };
  const QList<Row> rows = {{u"g"_s, u"MASS"_s, 1},
                           {u"kg"_s, u"MASS"_s, 1000},
                           {u"ml"_s, u"VOLUME"_s, 1},
                           {u"l"_s, u"VOLUME"_s, 1000},
                           {u"pcs"_s, u"COUNT"_s, 1}};
  const auto baseOf = [&](const QString& family) {
    for (const Row& row : rows) {
      if (row.family == family && row.factor == 1) return row.code;
    }
    return QString();
  };
  QList<UnitInfo> table;
  // Labels come from the document's unit code list, so there is one list of unit names.
  for (const Row& row : rows) {
    const int familyIndex = row.family == u"MASS" ? 0 : row.family == u"VOLUME" ? 1 : 2;
    // The unit list's own code text: documents read their codes as that same text, so
    // findUnit can recognise them by address.
    const QString& code = units().entries().at(units().indexOf(row.code)).code;
    table.append(
        {code, row.family, row.factor, units().label(row.code), baseOf(row.family), familyIndex});
  }
  return table;
}

}  // namespace

const QList<UnitInfo>& unitTable() {
  static const QList<UnitInfo> table = buildUnitTable();
  return table;
}

const UnitInfo* findUnit(QStringView code) {
  // Runs for every recipe line. A code read from a document is the unit list's own text, so
  // comparing addresses finds it; other texts are compared by content.
  static const QList<UnitInfo>& table = unitTable();
  for (const UnitInfo& unit : table) {
    if (unit.code.constData() == code.data() && unit.code.size() == code.size()) return &unit;
  }
  for (const UnitInfo& unit : table) {
    if (unit.code == code) return &unit;
  }
  return nullptr;
}

QString baseUnitOf(QStringView family) {
  for (const UnitInfo& unit : unitTable()) {
    if (unit.family == family) return unit.baseUnit;
  }
  return {};
}

QList<QString> unitsOfFamily(QStringView family) {
  QList<QString> codes;
  for (const UnitInfo& unit : unitTable()) {
    if (unit.family == family) codes.append(unit.code);
  }
  return codes;
}

double baseQuantity(double quantity, const UnitInfo& unit) {
  return roundTo(quantity * unit.factor, 9);
}

std::optional<BaseQuantity> toBaseQuantity(double quantity, QStringView unit) {
  const UnitInfo* info = findUnit(unit);
  if (!info) return std::nullopt;
  return BaseQuantity{info->family, info->baseUnit, baseQuantity(quantity, *info)};
}

}  // namespace brelmora
