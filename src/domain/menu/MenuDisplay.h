#pragma once

#include "domain/menu/MenuAnalysis.h"
#include "domain/menu/RecipeCosting.h"
#include "domain/project/SectionRecords.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The words and figures the menu page shows, worked out without widgets.
namespace brelmora {

// vi-VN digits followed by "%", or "—" when there is no percentage.
QString formatPercent(std::optional<double> percent);

// A price per base unit as shown: 2 decimals below 10 đồng, 1 decimal from 10 on.
double roundedBasePrice(double vndPerBaseUnit);

// "32 đ/ml", "0,4 đ/g", "1.500 đ/cái"; "Chưa có giá" or "Quy cách chưa hợp lệ" when not ok.
QString basePriceText(const BaseUnitPrice& price);

// The label of a unit code ("lít" for l); an unknown code as it is.
QString unitLabel(const QString& unit);

// "1 lít": the package size and its unit label.
QString packageText(const Ingredient& ingredient);

// The collapsed recipe card's summary: "{price} · giá vốn {n}%", "{price} · chưa đủ dữ liệu giá
// vốn" or "Chưa có giá bán". `item` is the recipe's first menu item, when it has one.
QString recipeSummary(const MenuItem* item, const RecipeCost* cost);

// One dish's own cost percentage: round(cost ÷ price × 1000) ÷ 10; null unless the price is > 0.
std::optional<double> itemCostPercent(double priceVnd, double directCostVnd);

// The library name of each line's ingredient, in line order; null for a missing ingredient.
QList<std::optional<QString>> lineIngredientNames(const Recipe& recipe,
                                                  const IngredientIndex& ingredients);

// "Sữa tươi — 150 ml (hao hụt 10%)"; "Nguyên liệu đã xóa" names a missing ingredient.
QString recipeLineText(const RecipeLine& line, const std::optional<QString>& ingredientName);

// One entry per failing line: "Sữa tươi: chưa có giá mua", or "Dòng 2: …" for a missing
// ingredient. `names` are the line ingredient names (see lineIngredientNames).
QStringList lineErrorTexts(const RecipeCost& cost, const QList<std::optional<QString>>& names);

// How many recipes use each ingredient id (a recipe counts once however many lines it has).
QHash<QString, int> recipeCountsByIngredient(const QList<Recipe>& recipes);

// "Nguyên liệu 12.000 đ + bao bì 3.000 đ · bằng 33,3% giá bán · còn lại 30.000 đ mỗi món trước
// chi phí cố định", the last two parts only when the cost has them.
QString costBreakdownText(const RecipeCost& cost);

// The dish name of every menu item id (its recipe's name); the first of duplicated ids wins.
// Items without a recipe are absent: the screen shows "?".
QHash<QString, QString> dishNamesByMenuItem(const MenuAnalysis& analysis);

// The menu-engineering picture of a menu whose sales mix is known: one point per sellable dish,
// with its share of sales (percent) against what it leaves, and the two thresholds that split
// the four classes.
struct MenuEngineeringPoint {
  QString menuItemId;
  QString name;
  double sharePercent = 0;
  double contributionVnd = 0;
  QString menuClass;
};

struct MenuEngineering {
  double popularityThreshold = 0;    // percent of sales: 70 ÷ number of dishes
  double contributionThreshold = 0;  // the weighted contribution
  QList<MenuEngineeringPoint> points;
};

// Null unless the analysis has metrics with a known mix.
std::optional<MenuEngineering> menuEngineering(const MenuAnalysis& analysis);

}  // namespace brelmora
