#pragma once

#include "domain/project/Codes.h"
#include "domain/sites/SiteMetrics.h"

#include <QList>
#include <QString>

#include <optional>

// Up to four sites side by side: the same figures for each, each tagged with its source. Ranks
// nothing.
namespace brelmora {

struct ComparisonCell {
  std::optional<double> value;
  std::optional<QString> provenance;
  std::optional<QString> detail;  // "usable", "none", "12" (the evidence total) or risk messages
};

struct ComparisonRow {
  QString key;
  QList<ComparisonCell> cells;  // one per compared site, in site order
};

struct SiteComparison {
  bool ok = false;
  QString reason;            // NO_SITES or TOO_MANY_SITES when not ok
  QList<const Site*> sites;  // the given sites, in the given order (they must outlive this)
  QList<SiteMetrics> metrics;
  QList<ComparisonRow> rows;  // in comparisonRows() order
};

inline constexpr int kMaxComparedSites = 4;

// Row keys with their headers: rent "Tiền thuê/tháng" … risks "Rủi ro cần xem".
const CodeList& comparisonRows();

SiteComparison compareSites(const QList<const Site*>& sites, const FinanceInputs* inputs,
                            const SiteMetricsOptions& options = {});

// The cell as the table shows it: "Chưa biết", "Không có", money, "7/12", "12,5 (sử dụng)"…
QString comparisonCellText(QStringView rowKey, const ComparisonCell& cell);

}  // namespace brelmora
