/*
 * Registers pre-lease gate rules that judge completion from the site in focus. Each rule goes
 * through siteRule, which resolves the focused site on every evaluation and reports incomplete
 * when there is none. A complete outcome carries the provenance tag that describes how its
 * evidence was obtained.
 */
#include "domain/sites/SiteGateRules.h"

#include "domain/sites/SiteFocus.h"
#include "domain/sites/SiteMetrics.h"

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

// A default outcome, read as not complete and carrying no provenance.
RuleOutcome incomplete() {
  return {};
}

RuleOutcome completeWith(bool complete, std::optional<QString> provenance) {
  if (!complete) return incomplete();
  // Provenance is attached only to a complete outcome.
  return {true, std::move(provenance)};
}

// A rule over the site in focus; incomplete when there is none.
GateRule siteRule(std::function<RuleOutcome(const Site&)> rule) {
  return [rule = std::move(rule)](const GateRuleContext& c) {
    const Site* site = siteInFocus(c.project());
    return site ? rule(*site) : incomplete();
  };
}

// Any recorded entry counts, whatever its status, so an entry marked ISSUE still completes the
// item.
bool inspected(const Site& site, QStringView category) {
  return findKey(site.inspection, category) != nullptr;
}

}  // namespace

// Assigns by key, so a rule already stored under the same item id is replaced.
void addSiteGateRules(std::map<QString, GateRule>& rules) {
  // Rents per m² and per seat do not depend on the finance plan, so no model is needed here.
  rules[u"pre-lease.site-economics"_s] = siteRule([](const Site& site) {
    // Either rent figure alone completes the item.
    const SiteMetrics metrics = siteMetrics(site, nullptr);
    return completeWith(metrics.rentPerM2.value || metrics.rentPerSeat.value, u"ESTIMATE"_s);
  });
  rules[u"pre-lease.weekday-traffic"_s] = siteRule([](const Site& site) {
    return completeWith(trafficSummary(site.trafficSessions).weekday.has_value(), u"OBSERVED"_s);
  });
  rules[u"pre-lease.weekend-traffic"_s] = siteRule([](const Site& site) {
    return completeWith(trafficSummary(site.trafficSessions).weekend.has_value(), u"OBSERVED"_s);
  });
  rules[u"pre-lease.parking-access"_s] = siteRule([](const Site& site) {
    // Capacity alone completes the item, and notes count whenever they are non-empty, even if they
    // hold only spaces, unlike the evidence checklist, which trims them. The source recorded for
    // parkingCapacity is used, else OBSERVED, even when only notes completed the item.
    const bool notes = site.parkingNotes && !site.parkingNotes->isEmpty();
    return completeWith(site.parkingCapacity.has_value() || notes,
                        fieldProvenanceOf(site, u"parkingCapacity").value_or(u"OBSERVED"_s));
  });
  rules[u"pre-lease.electricity"_s] = siteRule([](const Site& site) {
    return completeWith(inspected(site, u"ELECTRICITY"), u"OBSERVED"_s);
  });
  rules[u"pre-lease.water-drainage"_s] = siteRule([](const Site& site) {
    return completeWith(inspected(site, u"WATER_SUPPLY") && inspected(site, u"DRAINAGE"),
                        u"OBSERVED"_s);
  });
  rules[u"pre-lease.lease-terms"_s] = siteRule([](const Site& site) {
    const LeaseTerms& lease = site.lease;
    // Needs the term, the escalation and a deposit given either as an amount or in months; no
    // provenance is attached.
    return completeWith(lease.termMonths && lease.escalationPercentPerYear &&
                            (site.depositVnd || lease.depositMonths),
                        std::nullopt);
  });
  rules[u"pre-lease.ownership-evidence"_s] = siteRule(
      [](const Site& site) { return completeWith(site.lease.ownershipVerified, u"VERIFIED"_s); });
}

}  // namespace brelmora
