#include "domain/opening/OpeningGateRules.h"

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

template <class T>
bool present(const std::optional<T>& value) {
  if constexpr (std::is_same_v<T, QString>)
    return value && !value->isEmpty();
  else
    return value.has_value();
}

template <class T>
GateRule logField(std::optional<T> SoftOpeningLog::*field) {
  return [field](const GateRuleContext& c) {
    if (!present(c.project().opening.softOpeningLog.*field)) return RuleOutcome{};
    return RuleOutcome{true, u"OBSERVED"_s};
  };
}

}  // namespace

void addOpeningGateRules(std::map<QString, GateRule>& rules) {
  rules[u"grand-opening.order-errors"_s] = logField(&SoftOpeningLog::orderErrors);
  rules[u"grand-opening.average-ticket"_s] = logField(&SoftOpeningLog::averageTicketVnd);
  rules[u"grand-opening.ticket-time"_s] = logField(&SoftOpeningLog::ticketTimeMinutes);
  rules[u"grand-opening.stockouts"_s] = logField(&SoftOpeningLog::stockouts);
  rules[u"grand-opening.waste"_s] = logField(&SoftOpeningLog::wasteVnd);
  rules[u"grand-opening.staff-issues"_s] = logField(&SoftOpeningLog::staffIssues);
  rules[u"grand-opening.customer-feedback"_s] = logField(&SoftOpeningLog::customerFeedback);
}

}  // namespace brelmora
