#pragma once

#include "domain/IdIndex.h"
#include "domain/project/SectionRecords.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace brelmora {

// Price of one base unit (gram, millilitre, piece) of an ingredient.
struct BaseUnitPrice {
  bool ok = false;
  QString baseUnit;           // when ok
  double vndPerBaseUnit = 0;  // when ok, not rounded
  QString error;              // MISSING_PRICE or INVALID_PACKAGE when not ok
};

BaseUnitPrice pricePerBaseUnit(const Ingredient& ingredient);

// Costed lines and line errors name their line by position: the recipe holds the ingredient id,
// and copying that text for every line of every recipe was a large share of the analysis.
struct CostedLine {
  int index = 0;                     // position of the line in the recipe
  double purchasedBaseQuantity = 0;  // 3 decimals
  double costVnd = 0;                // whole đồng
  bool operator==(const CostedLine&) const = default;
};

struct LineError {
  int index = 0;  // position of the line in the recipe
  QString code;
  bool operator==(const LineError&) const = default;
};

// Direct cost of one portion. Amounts are whole đồng held as doubles, so absurd imported
// quantities overflow to infinity instead of wrapping.
struct RecipeCost {
  bool ok = false;
  // When ok:
  QList<CostedLine> lines;
  double ingredientCostVnd = 0;
  double packagingCostVnd = 0;
  double totalDirectCostVnd = 0;
  std::optional<double> sellingPriceVnd;
  std::optional<double> costPercent;  // one decimal
  std::optional<double> grossContributionVnd;
  // When not ok: one entry per failing line, in line order.
  QList<LineError> lineErrors;
  // Screens compare costs to update only what changed.
  bool operator==(const RecipeCost&) const = default;
};

// An ingredient with its price per base unit, worked out once for all the lines using it.
// Kept small: the costing looks one up for every line.
struct IndexedIngredient {
  const Ingredient* ingredient = nullptr;
  double vndPerBaseUnit = 0;
  int family = -1;              // familyIndex of the package unit when the price is ok, else -1
  bool invalidPackage = false;  // when not ok: INVALID_PACKAGE rather than MISSING_PRICE
};

// Ingredients by id; the first of duplicated ids wins. Points into the list it was built from,
// which must outlive it unchanged.
class IngredientIndex {
 public:
  const IndexedIngredient* find(QStringView id) const {
    const qsizetype at = ids_.find(id);
    return at < 0 ? nullptr : &entries_[at];
  }

 private:
  friend IngredientIndex indexIngredients(const QList<Ingredient>& ingredients);
  IdIndex ids_;
  QList<IndexedIngredient> entries_;
};
IngredientIndex indexIngredients(const QList<Ingredient>& ingredients);

// Costs a recipe against a selling price (or none). Never throws: uncostable lines become
// line errors.
RecipeCost costRecipe(const Recipe& recipe, std::optional<qint64> sellingPriceVnd,
                      const IngredientIndex& ingredients);

// The same cost against another selling price, without costing the lines again.
RecipeCost withSellingPrice(RecipeCost cost, std::optional<qint64> sellingPriceVnd);

// Recipes with at least one line using the ingredient, in list order.
QList<const Recipe*> recipesUsingIngredient(QStringView ingredientId, const QList<Recipe>& recipes);

// The words shown after a failing line's name ("chưa có giá mua"); empty for an unknown code.
QString lineErrorText(QStringView code);

}  // namespace brelmora
