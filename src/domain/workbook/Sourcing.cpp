/*
 * Counts ingredients whose primary id names a listed supplier but whose backup is absent or names
 * no supplier. Ingredients without a valid primary supplier are not counted.
 */
#include "domain/workbook/Sourcing.h"

#include <QSet>

namespace brelmora {

int ingredientsWithoutBackup(const Project& project) {
  QSet<QString> suppliers;
  for (const Supplier& supplier : project.suppliers)
    suppliers.insert(supplier.id);
  const auto names = [&suppliers](const std::optional<QString>& id) {
    return id && suppliers.contains(*id);
  };
  int count = 0;
  for (const Ingredient& ingredient : project.ingredients) {
    if (names(ingredient.primarySupplierId) && !names(ingredient.backupSupplierId)) ++count;
  }
  return count;
}

}  // namespace brelmora
