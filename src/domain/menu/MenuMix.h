#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace brelmora {

// A sellable dish: active, priced above 0, with a costed recipe.
struct MenuMixInput {
  QString id;  // menu item id
  double priceVnd = 0;
  double directCostVnd = 0;
  std::optional<double> mixPercent;
};

struct MenuMixItem {
  QString id;
  double priceVnd = 0;
  double directCostVnd = 0;
  std::optional<double> mixPercent;
  double contributionVnd = 0;
  std::optional<QString> menuClass;  // STAR, PLOWHORSE, PUZZLE, DOG; null when the mix is unknown
};

struct MenuMix {
  bool mixKnown = false;
  double weightedPriceVnd = 0;
  double weightedDirectCostVnd = 0;
  double weightedContributionVnd = 0;
  std::optional<double> costPercent;
  QList<MenuMixItem> items;  // in input order
};

// The sales weight of each item: its share of the mix when every mix is known, not negative and
// their sum is above 0; otherwise equal weights.
struct MixWeights {
  bool mixKnown = false;
  double total = 0;  // sum of the mixes, unknown counting as 0
  QList<double> weights;
};
MixWeights mixWeights(const QList<std::optional<double>>& mixPercents);

MenuMix analyzeMenuMix(const QList<MenuMixInput>& items);

struct MenuClassInfo {
  QString code;
  QString label;
  QString advice;
};

// STAR, PLOWHORSE, PUZZLE, DOG with their labels and advice.
const QList<MenuClassInfo>& menuClasses();
const MenuClassInfo* findMenuClass(QStringView code);

}  // namespace brelmora
