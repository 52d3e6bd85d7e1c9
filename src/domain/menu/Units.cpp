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
  QList<UnitInfo> table;
  // Labels come from the document's unit code list, so there is one list of unit names.
  for (const Row& row : rows) {
    table.append({row.code, row.family, row.factor, units().label(row.code)});
  }
  return table;
}

}  // namespace

const QList<UnitInfo>& unitTable() {
  static const QList<UnitInfo> table = buildUnitTable();
  return table;
}

const UnitInfo* findUnit(QStringView code) {
  for (const UnitInfo& unit : unitTable()) {
    if (unit.code == code) return &unit;
  }
  return nullptr;
}

QString baseUnitOf(QStringView family) {
  for (const UnitInfo& unit : unitTable()) {
    if (unit.family == family && unit.factor == 1) return unit.code;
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

std::optional<BaseQuantity> toBaseQuantity(double quantity, QStringView unit) {
  const UnitInfo* info = findUnit(unit);
  if (!info) return std::nullopt;
  return BaseQuantity{info->family, baseUnitOf(info->family), roundTo(quantity * info->factor, 9)};
}

}  // namespace brelmora
