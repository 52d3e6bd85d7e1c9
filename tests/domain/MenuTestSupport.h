/*
 * Offers builders for menu records that fill only the fields a test names, giving the rest default
 * values and using the id as the display name when none is given.
 */
#pragma once

#include "domain/project/Project.h"

#include <QString>

#include <optional>

// Small builders for menu records, so each case states only what it is about.
namespace brelmora::testing {

inline Ingredient ingredient(const QString& id, double packageSize, const QString& unit,
                             std::optional<qint64> price, const QString& name = {}) {
  Ingredient i;
  i.id = id;
  // An empty name falls back to the id, so a record built without one still has a display name.
  i.name = name.isEmpty() ? id : name;
  i.packageSize = packageSize;
  i.packageUnit = unit;
  i.purchasePriceVnd = price;
  return i;
}

inline RecipeLine line(const QString& ingredientId, double quantity, const QString& unit,
                       double wastePercent = 0) {
  // The waste percent defaults to zero, and the brace list follows RecipeLine's field order.
  return {ingredientId, quantity, unit, wastePercent};
}

inline Recipe recipe(const QString& id, QList<RecipeLine> lines,
                     std::optional<qint64> packaging = std::nullopt, const QString& name = {}) {
  Recipe r;
  r.id = id;
  r.name = name.isEmpty() ? id : name;
  r.lines = std::move(lines);
  r.packagingCostVnd = packaging;
  return r;
}

inline MenuItem menuItem(const QString& id, const QString& recipeId, std::optional<qint64> price,
                         std::optional<double> mix = std::nullopt, bool active = true) {
  // The brace list follows MenuItem's field order: id, recipe id, selling price, mix share,
  // active.
  return {id, recipeId, price, mix, active};
}

}  // namespace brelmora::testing
