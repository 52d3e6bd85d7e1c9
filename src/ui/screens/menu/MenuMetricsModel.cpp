/*
 * Table model behind the metrics card. setAnalysis turns each mix item into a row of formatted
 * texts, a negative-contribution flag, a class label and advice. It resets the model when the row
 * count or the mix knowledge changes. Otherwise it signals only the rows that differ. The class
 * column exists only while the mix is known.
 */
#include "ui/screens/menu/MenuMetricsModel.h"

#include "domain/format/Display.h"
#include "domain/menu/MenuAnalysis.h"
#include "domain/menu/MenuDisplay.h"
#include "ui/kit/Theme.h"

#include <QBrush>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Column order matches the headers. kClass is last, so dropping it leaves columns 0 to 4.
enum Column { kName, kPrice, kCost, kCostPercent, kContribution, kClass };

}  // namespace

void MenuMetricsModel::setAnalysis(const MenuAnalysis& analysis) {
  QList<Row> rows;
  const bool mixKnown = analysis.metrics && analysis.metrics->mixKnown;
  if (analysis.metrics) {
    const QHash<QString, QString> names = dishNamesByMenuItem(analysis);
    rows.reserve(analysis.metrics->items.size());
    for (const MenuMixItem& item : analysis.metrics->items) {
      // An item without a class shows a dash and gets no advice tooltip.
      const MenuClassInfo* info = item.menuClass ? findMenuClass(*item.menuClass) : nullptr;
      rows.append(
          {names.value(item.id, u"?"_s), formatVnd(item.priceVnd), formatVnd(item.directCostVnd),
           formatPercent(itemCostPercent(item.priceVnd, item.directCostVnd)),
           formatVnd(item.contributionVnd), item.contributionVnd < 0,
           info != nullptr ? info->label : u"—"_s, info != nullptr ? info->advice : QString()});
    }
  }
  // A change in column count or row count needs a reset; dataChanged cannot describe either.
  if (mixKnown != mixKnown_ || rows.size() != rows_.size()) {
    beginResetModel();
    rows_ = std::move(rows);
    mixKnown_ = mixKnown;
    endResetModel();
    return;
  }
  for (qsizetype i = 0; i < rows.size(); ++i) {
    // Unchanged rows emit nothing.
    if (rows[i] == rows_[i]) continue;
    rows_[i] = rows[i];
    emit dataChanged(index(int(i), 0), index(int(i), columnCount() - 1));
  }
}

int MenuMetricsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

int MenuMetricsModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // Six columns with the class column, five without it.
  return mixKnown_ ? 6 : 5;
}

QVariant MenuMetricsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const Row& row = rows_[index.row()];
  const int column = index.column();
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
    switch (column) {
      case kName:
        return row.name;
      case kPrice:
        return row.price;
      case kCost:
        return row.cost;
      case kCostPercent:
        return row.costPercent;
      case kContribution:
        return row.contribution;
      case kClass:
        return row.classLabel;
      default:
        return {};
    }
  }
  // The advice shows only as the class cell's tooltip.
  if (role == Qt::ToolTipRole && column == kClass && !row.advice.isEmpty()) return row.advice;
  // A negative contribution is drawn in the danger colour.
  if (role == Qt::ForegroundRole && column == kContribution && row.negative) {
    return QBrush(themeColor(colors::kDanger));
  }
  // Figures are right-aligned; the name and class stay left.
  if (role == Qt::TextAlignmentRole && column != kName && column != kClass) {
    return int(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

QVariant MenuMetricsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const QStringList headers = {u"Món"_s,     u"Giá bán"_s, u"Chi phí"_s,
                                      u"Giá vốn"_s, u"Còn lại"_s, u"Nhóm"_s};
  // A section beyond the list gives an empty string.
  return headers.value(section);
}

}  // namespace brelmora
