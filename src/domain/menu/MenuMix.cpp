/*
 * Weights the sellable dishes by their sales mix, derives the menu's weighted price, cost and
 * contribution, and classes each dish by popularity and profit. mixWeights decides once whether
 * the mix is usable. analyzeMenuMix uses the weights for the averages and the total for each
 * dish's share. Dishes are classed only when the mix is known.
 */
#include "domain/menu/MenuMix.h"

#include "domain/Numeric.h"

namespace brelmora {

using namespace Qt::StringLiterals;

MixWeights mixWeights(const QList<std::optional<double>>& mixPercents) {
  MixWeights result;
  const qsizetype n = mixPercents.size();
  bool everyKnown = true;
  for (const auto& mix : mixPercents) {
    result.total += mix.value_or(0);
    // The negated test also marks NaN as unknown, and any unknown or negative mix makes every
    // weight equal.
    if (!mix || !(*mix >= 0)) everyKnown = false;
  }
  result.mixKnown = n > 0 && everyKnown && result.total > 0;
  result.weights.reserve(n);
  for (const auto& mix : mixPercents) {
    // For example, mixes 30 and 10 give a total of 40 and weights 0.75 and 0.25. With one mix
    // unset, two items get 0.5 each. An empty list appends nothing, so the division by 0 never
    // runs.
    result.weights.append(result.mixKnown ? *mix / result.total : 1.0 / double(n));
  }
  return result;
}

MenuMix analyzeMenuMix(const QList<MenuMixInput>& items) {
  QList<std::optional<double>> mixes;
  mixes.reserve(items.size());
  for (const MenuMixInput& item : items)
    mixes.append(item.mixPercent);
  const MixWeights weights = mixWeights(mixes);

  MenuMix result;
  result.mixKnown = weights.mixKnown;
  double price = 0;
  double cost = 0;
  for (qsizetype i = 0; i < items.size(); ++i) {
    price += weights.weights[i] * items[i].priceVnd;
    cost += weights.weights[i] * items[i].directCostVnd;
  }
  result.weightedPriceVnd = roundHalfUp(price);
  result.weightedDirectCostVnd = roundHalfUp(cost);
  result.weightedContributionVnd = result.weightedPriceVnd - result.weightedDirectCostVnd;
  if (result.weightedPriceVnd > 0) {
    // The result is rounded to one decimal: a cost of 3,500 over a price of 10,000 gives 350 per
    // mille, then 35.0%.
    result.costPercent =
        roundHalfUp(result.weightedDirectCostVnd / result.weightedPriceVnd * 1000) / 10;
  }

  // Popular at 70% of an equal share of sales or more.
  const double threshold = 70.0 / double(items.size());
  result.items.reserve(items.size());
  for (const MenuMixInput& input : items) {
    MenuMixItem item{input.id,
                     input.priceVnd,
                     input.directCostVnd,
                     input.mixPercent,
                     input.priceVnd - input.directCostVnd,
                     std::nullopt};
    if (weights.mixKnown) {
      // With four dishes the threshold is 17.5, so a dish at 20 out of a total of 100 has share 20
      // and is popular. The dereference holds because mixKnown means every mix is set.
      const double share = *input.mixPercent / weights.total * 100;
      const bool popular = share >= threshold;
      const bool profitable = item.contributionVnd >= result.weightedContributionVnd;
      item.menuClass = popular ? (profitable ? u"STAR"_s : u"PLOWHORSE"_s)
                               : (profitable ? u"PUZZLE"_s : u"DOG"_s);
    }
    result.items.append(std::move(item));
  }
  return result;
}

const QList<MenuClassInfo>& menuClasses() {
  static const QList<MenuClassInfo> classes = {
      {u"STAR"_s, u"Bán chạy, lãi tốt"_s, u"Giữ chất lượng và vị trí nổi bật trên menu."_s},
      {u"PLOWHORSE"_s, u"Bán chạy, lãi thấp"_s, u"Xem lại định lượng, giá vốn hoặc giá bán."_s},
      {u"PUZZLE"_s, u"Lãi tốt, bán ít"_s, u"Thử giới thiệu, đổi vị trí hoặc tên món."_s},
      {u"DOG"_s, u"Bán ít, lãi thấp"_s, u"Cân nhắc bỏ bớt để menu gọn hơn."_s},
  };
  return classes;
}

const MenuClassInfo* findMenuClass(QStringView code) {
  for (const MenuClassInfo& info : menuClasses()) {
    if (info.code == code) return &info;
  }
  return nullptr;
}

}  // namespace brelmora
