#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace brelmora {

// One purchase or recipe unit: its family, its factor to the family's base unit and its label.
struct UnitInfo {
  QString code;
  QString family;  // MASS, VOLUME or COUNT
  double factor = 1;
  QString label;
  QString baseUnit;     // the family's base unit
  int familyIndex = 0;  // position of the family among MASS, VOLUME, COUNT: a cheap comparison
};

// The units in display order: g, kg, ml, l, pcs.
const QList<UnitInfo>& unitTable();

// The unit with this code, or nullptr for an unknown code.
const UnitInfo* findUnit(QStringView code);

// The base unit of a family (g, ml, pcs); empty for an unknown family.
QString baseUnitOf(QStringView family);

// The unit codes of one family, in unit order (what a recipe line may use for an ingredient).
QList<QString> unitsOfFamily(QStringView family);

struct BaseQuantity {
  QString family;
  QString baseUnit;
  double quantity = 0;  // rounded to 9 decimals
};

// A quantity of a known unit in its family's base unit, rounded to 9 decimals.
double baseQuantity(double quantity, const UnitInfo& unit);

// A quantity in its family's base unit; nullopt for an unknown unit. Non-finite quantities pass
// through unchanged, so callers check them.
std::optional<BaseQuantity> toBaseQuantity(double quantity, QStringView unit);

}  // namespace brelmora
