/*
 * Prices recipes per portion from ingredient package prices. indexIngredients works out each
 * ingredient's price per base unit once. costRecipe then checks and costs every line against that
 * index, and withSellingPrice adds the selling-price figures, which it can also do on its own for
 * a new price. packagePrice holds the price checks that the index and pricePerBaseUnit share.
 */
#include "domain/menu/RecipeCosting.h"

#include "domain/Numeric.h"
#include "domain/menu/Units.h"

#include <cmath>

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

struct PackagePrice {
  const UnitInfo* unit = nullptr;  // the package unit when the price is known; else null
  double vndPerBaseUnit = 0;
  bool invalidPackage = false;  // when unit is null: INVALID_PACKAGE rather than MISSING_PRICE
};

// The price checks shared by pricePerBaseUnit and the index, without building texts: the index
// runs them for every ingredient after every edit.
PackagePrice packagePrice(const Ingredient& ingredient) {
  // A missing or negative purchase price gives an all-empty result, which callers read as
  // MISSING_PRICE.
  if (!ingredient.purchasePriceVnd || *ingredient.purchasePriceVnd < 0) return {};
  const UnitInfo* unit = findUnit(ingredient.packageUnit);
  const bool sized = std::isfinite(ingredient.packageSize) && ingredient.packageSize > 0;
  // An unknown unit or a size that is not a positive finite number gives quantity 0, and the next
  // check reports that as INVALID_PACKAGE.
  const double quantity = unit && sized ? baseQuantity(ingredient.packageSize, *unit) : 0;
  // A package so small that it rounds to 0 base units would price every gram at infinity.
  if (!(quantity > 0) || !std::isfinite(quantity)) return {nullptr, 0, true};
  // For example, a 1 kg package at 200,000 đồng is 1000 g, which is 200 đồng per gram.
  return {unit, double(*ingredient.purchasePriceVnd) / quantity, false};
}

}  // namespace

BaseUnitPrice pricePerBaseUnit(const Ingredient& ingredient) {
  const PackagePrice price = packagePrice(ingredient);
  BaseUnitPrice result;
  if (!price.unit) {
    result.error = price.invalidPackage ? u"INVALID_PACKAGE"_s : u"MISSING_PRICE"_s;
    return result;
  }
  result.ok = true;
  result.baseUnit = price.unit->baseUnit;
  result.vndPerBaseUnit = price.vndPerBaseUnit;
  return result;
}

IngredientIndex indexIngredients(const QList<Ingredient>& ingredients) {
  IngredientIndex index;
  index.ids_.reserve(ingredients.size());
  index.entries_.reserve(ingredients.size());
  for (const Ingredient& ingredient : ingredients) {
    const PackagePrice price = packagePrice(ingredient);
    // The family is -1 whenever the price is unusable. costLine uses that to skip the unit
    // comparison and report the price error.
    index.entries_.append({&ingredient, price.vndPerBaseUnit,
                           price.unit ? price.unit->familyIndex : -1, price.invalidPackage});
    index.ids_.insert(ingredient.id, index.entries_.size() - 1);
  }
  return index;
}

namespace {

// The code of the first failing check of a line, or an empty text with the exact cost set.
QString costLine(const RecipeLine& line, const IngredientIndex& ingredients, double& exactCost,
                 double& purchased) {
  const IndexedIngredient* found = ingredients.find(line.ingredientId);
  if (!found) return u"MISSING_INGREDIENT"_s;
  const UnitInfo* unit = findUnit(line.unit);
  // An unknown line unit is reported as incompatible rather than with a code of its own.
  if (!unit) return u"INCOMPATIBLE_UNITS"_s;
  const IndexedIngredient& price = *found;
  // Units are compared only against a known price.
  if (price.family >= 0 && price.family != unit->familyIndex) return u"INCOMPATIBLE_UNITS"_s;
  if (!(line.quantity > 0) || !std::isfinite(line.quantity)) return u"INVALID_QUANTITY"_s;
  if (!(line.wastePercent >= 0 && line.wastePercent < 100)) return u"INVALID_WASTE"_s;
  // The checks run in this order: ingredient, unit, quantity, waste, then price. So a bad quantity
  // on an unpriced ingredient reports INVALID_QUANTITY.
  if (price.family < 0) return price.invalidPackage ? u"INVALID_PACKAGE"_s : u"MISSING_PRICE"_s;
  // Waste raises the amount bought: 90 g at 10% waste needs 90 / 0.9 = 100 g. At 200 đồng per
  // gram, that line costs 20,000.
  purchased = baseQuantity(line.quantity, *unit) / (1 - line.wastePercent / 100);
  exactCost = purchased * price.vndPerBaseUnit;
  return {};
}

}  // namespace

RecipeCost costRecipe(const Recipe& recipe, std::optional<qint64> sellingPriceVnd,
                      const IngredientIndex& ingredients) {
  RecipeCost cost;
  double exactSum = 0;
  // The ids' texts lie scattered over the heap; asking for them all at once overlaps the waits.
  for (const RecipeLine& line : recipe.lines)
    __builtin_prefetch(line.ingredientId.constData());
  cost.lines.reserve(recipe.lines.size());
  for (qsizetype i = 0; i < recipe.lines.size(); ++i) {
    const RecipeLine& line = recipe.lines[i];
    double exactCost = 0;
    double purchased = 0;
    const QString code = costLine(line, ingredients, exactCost, purchased);
    if (!code.isEmpty()) {
      if (cost.lineErrors.isEmpty()) cost.lineErrors.reserve(recipe.lines.size() - i);
      cost.lineErrors.append({int(i), code});
      continue;
    }
    // The sum uses unrounded line costs, so the ingredient total is rounded once and can differ
    // from the sum of the rounded line costs.
    exactSum += exactCost;
    cost.lines.append({int(i), roundTo(purchased, 3), roundHalfUp(exactCost)});
  }
  if (!cost.lineErrors.isEmpty()) {
    // With any line error the costed lines are dropped, so a failed cost carries only its errors.
    cost.lines.clear();
    return cost;
  }
  cost.ok = true;
  cost.ingredientCostVnd = roundHalfUp(exactSum);
  cost.packagingCostVnd = double(recipe.packagingCostVnd.value_or(0));
  cost.totalDirectCostVnd = cost.ingredientCostVnd + cost.packagingCostVnd;
  return withSellingPrice(std::move(cost), sellingPriceVnd);
}

RecipeCost withSellingPrice(RecipeCost cost, std::optional<qint64> sellingPriceVnd) {
  // Clearing first lets a cost be repriced: no figures from an earlier price survive, and a failed
  // cost or a missing price leaves them unset.
  cost.sellingPriceVnd.reset();
  cost.costPercent.reset();
  cost.grossContributionVnd.reset();
  if (!cost.ok || !sellingPriceVnd) return cost;
  const double price = double(*sellingPriceVnd);
  cost.sellingPriceVnd = price;
  // A price of 0 still gets a contribution, just no cost percentage.
  if (price > 0) cost.costPercent = roundHalfUp(cost.totalDirectCostVnd / price * 1000) / 10;
  cost.grossContributionVnd = price - cost.totalDirectCostVnd;
  return cost;
}

QList<const Recipe*> recipesUsingIngredient(QStringView ingredientId,
                                            const QList<Recipe>& recipes) {
  QList<const Recipe*> using_;
  for (const Recipe& recipe : recipes) {
    for (const RecipeLine& line : recipe.lines) {
      if (line.ingredientId == ingredientId) {
        using_.append(&recipe);
        // The loop stops at the first matching line, so a recipe appears once however many of its
        // lines use the ingredient.
        break;
      }
    }
  }
  return using_;
}

QString lineErrorText(QStringView code) {
  if (code == u"MISSING_INGREDIENT") return u"nguyên liệu đã bị xóa khỏi thư viện"_s;
  if (code == u"MISSING_PRICE") return u"chưa có giá mua"_s;
  if (code == u"INVALID_PACKAGE") return u"quy cách đóng gói chưa hợp lệ"_s;
  if (code == u"INCOMPATIBLE_UNITS") return u"đơn vị không cùng loại với quy cách mua"_s;
  if (code == u"INVALID_QUANTITY") return u"định lượng không hợp lệ"_s;
  if (code == u"INVALID_WASTE") return u"hao hụt phải nhỏ hơn 100%"_s;
  return {};
}

}  // namespace brelmora
