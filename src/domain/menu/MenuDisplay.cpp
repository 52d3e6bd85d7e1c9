/*
 * Turns recipe data and menu analysis results into the Vietnamese texts and figures the menu page
 * shows. The helpers take costs and prices worked out elsewhere, format them through formatNumber
 * and formatVnd, and render unit codes through the unit table. lineIngredientNames produces the
 * per-line names that lineErrorTexts and recipeLineText expect. menuEngineering reads an analysis
 * from analyzeMenu and names its dishes through dishNamesByMenuItem.
 */
#include "domain/menu/MenuDisplay.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"
#include "domain/menu/Units.h"

namespace brelmora {

using namespace Qt::StringLiterals;

QString formatPercent(std::optional<double> percent) {
  if (!percent) return u"—"_s;
  return formatNumber(*percent) + u'%';
}

double roundedBasePrice(double vndPerBaseUnit) {
  // Cheap units keep two decimals so they do not collapse to zero. For example, 0.437 becomes
  // 0.44, while 32.46 becomes 32.5.
  return roundTo(vndPerBaseUnit, vndPerBaseUnit < 10 ? 2 : 1);
}

QString unitLabel(const QString& unit) {
  const UnitInfo* info = findUnit(unit);
  return info != nullptr ? info->label : unit;
}

QString basePriceText(const BaseUnitPrice& price) {
  if (!price.ok) {
    // Any error other than INVALID_PACKAGE reads as no price yet.
    return price.error == u"INVALID_PACKAGE" ? u"Quy cách chưa hợp lệ"_s : u"Chưa có giá"_s;
  }
  return formatNumber(roundedBasePrice(price.vndPerBaseUnit)) + u" đ/"_s +
         unitLabel(price.baseUnit);
}

QString packageText(const Ingredient& ingredient) {
  return formatNumber(ingredient.packageSize) + u' ' + unitLabel(ingredient.packageUnit);
}

QString recipeSummary(const MenuItem* item, const RecipeCost* cost) {
  // A null item, or an item without a price, passes a null to formatVnd.
  const std::optional<qint64> price = item != nullptr ? item->sellingPriceVnd : std::nullopt;
  const QString priceText = formatVnd(price ? std::optional<double>(double(*price)) : std::nullopt);
  // The cost percentage is shown only when the cost is ok and has one. Otherwise a positive price
  // gets the incomplete-data wording, and anything else reads as no selling price.
  if (cost != nullptr && cost->ok && cost->costPercent) {
    return priceText + u" · giá vốn "_s + formatPercent(cost->costPercent);
  }
  if (price && *price > 0) return priceText + u" · chưa đủ dữ liệu giá vốn"_s;
  return u"Chưa có giá bán"_s;
}

std::optional<double> itemCostPercent(double priceVnd, double directCostVnd) {
  // Written as !(price > 0) so that a NaN price is refused along with zero and negative prices.
  if (!(priceVnd > 0)) return std::nullopt;
  // Rounds half up to one decimal. For example, cost 12,345 on price 35,000 gives 352.71…, then
  // 353, then 35.3.
  return roundHalfUp(directCostVnd / priceVnd * 1000) / 10;
}

QList<std::optional<QString>> lineIngredientNames(const Recipe& recipe,
                                                  const IngredientIndex& ingredients) {
  QList<std::optional<QString>> names;
  names.reserve(recipe.lines.size());
  for (const RecipeLine& line : recipe.lines) {
    const IndexedIngredient* found = ingredients.find(line.ingredientId);
    // The names stay aligned with recipe.lines by index, which lineErrorTexts relies on.
    names.append(found ? std::optional<QString>(found->ingredient->name) : std::nullopt);
  }
  return names;
}

QString recipeLineText(const RecipeLine& line, const std::optional<QString>& ingredientName) {
  const QString name = ingredientName.value_or(u"Nguyên liệu đã xóa"_s);
  QString text = name + u" — "_s + formatNumber(line.quantity) + u' ' + unitLabel(line.unit);
  if (line.wastePercent > 0) text += u" (hao hụt "_s + formatPercent(line.wastePercent) + u')';
  return text;
}

QStringList lineErrorTexts(const RecipeCost& cost, const QList<std::optional<QString>>& names) {
  QStringList out;
  out.reserve(cost.lineErrors.size());
  for (const LineError& error : cost.lineErrors) {
    // QList::value gives a null optional for an index outside the list. A missing name or a short
    // list therefore falls back to the 1-based line number, so index 1 shows as "Dòng 2".
    const std::optional<QString> name = names.value(error.index);
    out.append(name.value_or(u"Dòng "_s + QString::number(error.index + 1)) + u": "_s +
               lineErrorText(error.code));
  }
  return out;
}

QHash<QString, int> recipeCountsByIngredient(const QList<Recipe>& recipes) {
  struct Seen {
    int count = 0;
    qsizetype lastRecipe = -1;
  };
  // One lookup per line: a recipe counts once however many of its lines use the ingredient.
  QHash<QString, Seen> seen;
  for (qsizetype r = 0; r < recipes.size(); ++r) {
    for (const RecipeLine& line : recipes[r].lines) {
      Seen& entry = seen[line.ingredientId];
      // lastRecipe remembers the recipe last counted, so further lines of the same recipe are
      // skipped. This works because all lines of one recipe are visited together.
      if (entry.lastRecipe == r) continue;
      entry.lastRecipe = r;
      ++entry.count;
    }
  }
  QHash<QString, int> counts;
  counts.reserve(seen.size());
  for (auto it = seen.cbegin(); it != seen.cend(); ++it)
    counts.insert(it.key(), it->count);
  return counts;
}

QString costBreakdownText(const RecipeCost& cost) {
  QString text = u"Nguyên liệu "_s + formatVnd(cost.ingredientCostVnd) + u" + bao bì "_s +
                 formatVnd(cost.packagingCostVnd);
  if (cost.costPercent) text += u" · bằng "_s + formatPercent(cost.costPercent) + u" giá bán"_s;
  if (cost.grossContributionVnd) {
    text += u" · còn lại "_s + formatVnd(cost.grossContributionVnd) +
            u" mỗi món trước chi phí cố định"_s;
  }
  return text;
}

QHash<QString, QString> dishNamesByMenuItem(const MenuAnalysis& analysis) {
  QHash<QString, QString> names;
  names.reserve(analysis.items.size());
  for (const MenuAnalysisItem& entry : analysis.items) {
    // Later duplicates of an item id are skipped rather than overwriting the first name.
    if (entry.recipe && !names.contains(entry.item->id))
      names.insert(entry.item->id, entry.recipe->name);
  }
  return names;
}

std::optional<MenuEngineering> menuEngineering(const MenuAnalysis& analysis) {
  if (!analysis.metrics || !analysis.metrics->mixKnown) return std::nullopt;
  const MenuMix& mix = *analysis.metrics;
  double total = 0;
  // total sums the known mix percentages so that the shares are rescaled to 100 in all. For
  // example, mixes 30 and 20 give shares 60 and 40.
  for (const MenuMixItem& item : mix.items)
    total += item.mixPercent.value_or(0);
  const QHash<QString, QString> names = dishNamesByMenuItem(analysis);
  MenuEngineering out;
  // Example: 4 dishes give a popularity threshold of 17.5 percent.
  out.popularityThreshold = 70.0 / double(mix.items.size());
  out.contributionThreshold = mix.weightedContributionVnd;
  out.points.reserve(mix.items.size());
  for (const MenuMixItem& item : mix.items) {
    // A dish without a name shows as "?", and a missing menu class becomes an empty string.
    out.points.append({item.id, names.value(item.id, u"?"_s),
                       item.mixPercent.value_or(0) / total * 100, item.contributionVnd,
                       item.menuClass.value_or(QString())});
  }
  return out;
}

}  // namespace brelmora
