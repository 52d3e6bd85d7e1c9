/*
 * Builds the report's sites JSON from a project and its finance model. sitesToJson computes each
 * site's metrics and the site comparison with the same options and the model's inputs. It then
 * passes the results to private converters that turn absent optionals into JSON null, except
 * breakEvenJson, which leaves absent members out. The comparison covers the sites at the front of
 * project.sites, up to kMaxComparedSites, in their stored order.
 */
#include "domain/sites/SitesJson.h"

#include "domain/ReportValues.h"
#include "domain/sites/SiteComparison.h"
#include "domain/sites/SiteFocus.h"
#include "domain/sites/SiteMetrics.h"

namespace brelmora {

using report::number;
using report::optionalNumber;
using report::text;

namespace {

Json optionalText(const std::optional<QString>& value) {
  return value ? text(*value) : Json(nullptr);
}

// A missing day becomes null as a whole, while a present day always carries all four members.
Json dayJson(const std::optional<DayTraffic>& day) {
  if (!day) return nullptr;
  return Json{{"sessions", day->sessions},
              {"minutes", number(day->minutes)},
              {"perHour",
               {{"pedestrian", number(day->perHour.pedestrian)},
                {"motorbike", number(day->perHour.motorbike)},
                {"car", number(day->perHour.car)}}},
              {"provenance", text(day->provenance)}};
}

// Unlike the metrics converter, this one omits absent figures instead of writing them as null, so
// a break-even with neither figure holds only its status.
Json breakEvenJson(const SiteBreakEven& breakEven) {
  Json json{{"status", text(breakEven.status)}};
  if (breakEven.ordersPerDay) json["ordersPerDay"] = number(*breakEven.ordersPerDay);
  if (breakEven.fixedCostsVnd) json["fixedCostsVnd"] = number(*breakEven.fixedCostsVnd);
  return json;
}

Json metricsJson(const SiteMetrics& metrics) {
  Json missing = Json::array();
  for (const auto& code : metrics.evidence.missing)
    missing.push_back(text(code));
  Json risks = Json::array();
  for (const auto& risk : metrics.risks)
    risks.push_back(Json{{"code", text(risk.code)}, {"message", text(risk.message)}});
  return Json{{"rentPerM2",
               {{"value", optionalNumber(metrics.rentPerM2.value)},
                {"basis", optionalText(metrics.rentPerM2.basis)},
                {"provenance", optionalText(metrics.rentPerM2.provenance)}}},
              {"rentPerSeat",
               {{"value", optionalNumber(metrics.rentPerSeat.value)},
                {"provenance", optionalText(metrics.rentPerSeat.provenance)}}},
              {"traffic",
               {{"weekday", dayJson(metrics.traffic.weekday)},
                {"weekend", dayJson(metrics.traffic.weekend)}}},
              {"breakEven", breakEvenJson(metrics.breakEven)},
              {"paybackMonths", optionalNumber(metrics.paybackMonths)},
              {"evidence",
               {{"completed", metrics.evidence.completed},
                {"total", metrics.evidence.total},
                {"missing", std::move(missing)}}},
              {"risks", std::move(risks)}};
}

// A failed comparison yields only ok false and its reason. On success, sites lists the compared
// ids in order, and each row lists its cells as the comparison gives them.
Json comparisonJson(const SiteComparison& comparison) {
  if (!comparison.ok) return Json{{"ok", false}, {"reason", text(comparison.reason)}};
  Json ids = Json::array();
  for (const Site* site : comparison.sites)
    ids.push_back(text(site->id));
  Json rows = Json::array();
  for (const auto& row : comparison.rows) {
    Json cells = Json::array();
    for (const auto& cell : row.cells) {
      cells.push_back(Json{{"value", optionalNumber(cell.value)},
                           {"provenance", optionalText(cell.provenance)},
                           {"detail", optionalText(cell.detail)}});
    }
    rows.push_back(Json{{"key", text(row.key)}, {"cells", std::move(cells)}});
  }
  return Json{{"ok", true}, {"sites", std::move(ids)}, {"rows", std::move(rows)}};
}

}  // namespace

Json sitesToJson(const Project& project, const FinanceModel& model) {
  // One options value, carrying the setup spend, feeds both the per-site metrics and the
  // comparison, so both use the same spend.
  const SiteMetricsOptions options{model.startup.setupSpendVnd};
  Json list = Json::array();
  for (const Site& site : project.sites) {
    list.push_back(Json{{"id", text(site.id)},
                        {"name", text(site.name)},
                        {"metrics", metricsJson(siteMetrics(site, &model.inputs, options))}});
  }
  // Takes the sites in project order and stops at the smaller of the site count and
  // kMaxComparedSites; the pointers refer to elements of project.sites.
  QList<const Site*> firstFour;
  for (qsizetype i = 0; i < project.sites.size() && i < kMaxComparedSites; ++i)
    firstFour.append(&project.sites[i]);
  const Site* focus = siteInFocus(project);
  // inFocus is null when siteInFocus finds no site, and otherwise holds that site's id.
  return Json{{"inFocus", focus ? text(focus->id) : Json(nullptr)},
              {"list", std::move(list)},
              {"comparison", comparisonJson(compareSites(firstFour, &model.inputs, options))}};
}

}  // namespace brelmora
