/*
 * Specialises Schema for the records under a site, the opening plan and the shop design, down to
 * inspection items, traffic tallies and floor-plan objects. Site, Opening and Design are reached
 * from Project's declaration. Each nests further records through RecordOf, ListOf or MapOf, so a
 * whole site or floor plan is read in one recursive walk that pushes each field name, list index
 * or map key onto the error path. Maps whose keys must come from a code list use CodeKey, and
 * free-keyed maps use AnyKey. Constants declared inside a specialisation are shared by every field
 * that names them.
 */
#pragma once

#include "domain/project/Project.h"
#include "domain/project/schema/Records.h"

// Field declarations of the site, opening and design records, in document order.
namespace brelmora::schema {

template <>
struct Schema<InspectionItem> {
  // Inspection items carry no id or category. Site stores them in a map keyed by
  // inspectionCategories codes, so the key names the item.
  static constexpr auto fields =
      std::make_tuple(field("status", &InspectionItem::status, requiredCode(&inspectionStatuses)),
                      field("note", &InspectionItem::note, kOptionalText));
};

template <>
struct Schema<LeaseTerms> {
  // termMonths is a nullable int from 1 to 600. ownershipVerified is defaulted while
  // renovationAllowed is nullable, so only the second takes the nullable form.
  static constexpr auto fields = std::make_tuple(
      field("termMonths", &LeaseTerms::termMonths, nullableInt<int>(1, 600)),
      field("escalationPercentPerYear", &LeaseTerms::escalationPercentPerYear, percent()),
      field("depositMonths", &LeaseTerms::depositMonths, nullableNumber(0, 60)),
      field("ownershipVerified", &LeaseTerms::ownershipVerified, defaulted(BoolRule{})),
      field("renovationAllowed", &LeaseTerms::renovationAllowed, nullable(BoolRule{})),
      field("notes", &LeaseTerms::notes, kOptionalText));
};

template <>
struct Schema<Competitor> {
  // A competitor has its own id and also an externalId read with kReference. Latitude and
  // longitude use the same bounds as Site's coordinates. provenance is defaulted here, where
  // ChecklistEntry and Electrical wrap the same rule in nullable.
  static constexpr auto fields = std::make_tuple(
      field("id", &Competitor::id, kId), field("name", &Competitor::name, trimmedText(1, 160)),
      field("type", &Competitor::type, requiredCode(&competitorTypes)),
      field("distanceM", &Competitor::distanceM, nullableNumber(0, 100000)),
      field("priceNote", &Competitor::priceNote, kOptionalText),
      field("notes", &Competitor::notes, kOptionalText),
      field("externalId", &Competitor::externalId, kReference),
      field("latitude", &Competitor::latitude, nullableNumber(-90, 90)),
      field("longitude", &Competitor::longitude, nullableNumber(-180, 180)),
      field("provenance", &Competitor::provenance, defaulted(kProvenance)));
};

template <>
struct Schema<TrafficCounts> {
  // Shared by all three counts. TrafficSession reads this record with RecordOf{true}, so absent
  // counts fail with REQUIRED, and within the record each tally uses requiredInt.
  static constexpr auto kTally = requiredInt<int>(0, 1000000);
  static constexpr auto fields =
      std::make_tuple(field("pedestrian", &TrafficCounts::pedestrian, kTally),
                      field("motorbike", &TrafficCounts::motorbike, kTally),
                      field("car", &TrafficCounts::car, kTally));
};

template <>
struct Schema<TrafficSamples> {
  // Unlike TrafficCounts, these tallies use defaultedInt with the same bounds. TrafficSession
  // reads this record with a plain RecordOf, so an absent samples object leaves the record at its
  // member initialisers.
  static constexpr auto kTally = defaultedInt<int>(0, 1000000);
  static constexpr auto fields = std::make_tuple(field("office", &TrafficSamples::office, kTally),
                                                 field("student", &TrafficSamples::student, kTally),
                                                 field("tourist", &TrafficSamples::tourist, kTally),
                                                 field("family", &TrafficSamples::family, kTally),
                                                 field("other", &TrafficSamples::other, kTally));
};

template <>
struct Schema<TrafficSession> {
  // counts is the only RecordOf across these declarations with required set. activeMinutes uses
  // NumRule bounds 0 and 1440, and endedAt takes the optional timestamp rule where startedAt takes
  // kTimestamp.
  static constexpr auto fields =
      std::make_tuple(field("id", &TrafficSession::id, kId),
                      field("startedAt", &TrafficSession::startedAt, kTimestamp),
                      field("endedAt", &TrafficSession::endedAt, kOptionalTimestamp),
                      field("activeMinutes", &TrafficSession::activeMinutes,
                            required(NumRule{0, false, 1440, false})),
                      field("dayType", &TrafficSession::dayType, requiredCode(&dayTypes)),
                      field("weatherNote", &TrafficSession::weatherNote, kOptionalText),
                      field("counts", &TrafficSession::counts, RecordOf<TrafficCounts>{true}),
                      field("samples", &TrafficSession::samples, RecordOf<TrafficSamples>{}),
                      field("notes", &TrafficSession::notes, kOptionalText));
};

template <>
struct Schema<Site> {
  // fieldProvenance maps codes from siteProvenanceFields to a provenance code, and inspection maps
  // inspectionCategories codes to InspectionItem records. A key outside either list fails with
  // INVALID_KEY and is skipped. lease is a RecordOf, not a NullableRecord, so every site holds
  // lease terms, built from member initialisers when the key is absent.
  static constexpr auto fields = std::make_tuple(
      field("id", &Site::id, kId), field("name", &Site::name, trimmedText(1, 200)),
      field("address", &Site::address, kOptionalText), field("area", &Site::area, kOptionalText),
      field("latitude", &Site::latitude, nullableNumber(-90, 90)),
      field("longitude", &Site::longitude, nullableNumber(-180, 180)),
      field("rentVnd", &Site::rentVnd, kMoney), field("depositVnd", &Site::depositVnd, kMoney),
      field("floorAreaM2", &Site::floorAreaM2, kMeasure),
      field("usableAreaM2", &Site::usableAreaM2, kMeasure),
      field("frontageM", &Site::frontageM, kMeasure), field("floors", &Site::floors, kCount),
      field("estimatedSeats", &Site::estimatedSeats, kCount),
      field("parkingCapacity", &Site::parkingCapacity, kCount),
      field("utilityNotes", &Site::utilityNotes, kOptionalText),
      field("leaseNotes", &Site::leaseNotes, kOptionalText),
      field("nearbySegments", &Site::nearbySegments, kOptionalText),
      field("competitionNotes", &Site::competitionNotes, kOptionalText),
      field("parkingNotes", &Site::parkingNotes, kOptionalText),
      field("fieldProvenance", &Site::fieldProvenance,
            MapOf<CodeKey, Plain<CodeRule>>{{&siteProvenanceFields}, required(kProvenance)}),
      field("trafficSessions", &Site::trafficSessions, ListOf<RecordOf<TrafficSession>>{}),
      field("competitors", &Site::competitors, ListOf<RecordOf<Competitor>>{}),
      field("inspection", &Site::inspection,
            MapOf<CodeKey, RecordOf<InspectionItem>>{{&inspectionCategories}, {}}),
      field("lease", &Site::lease, RecordOf<LeaseTerms>{}));
};

template <>
struct Schema<TaskState> {
  // TaskState has no id. Opening keeps it in a map whose keys may be any non-empty text, so the
  // map key identifies the task.
  static constexpr auto fields =
      std::make_tuple(field("status", &TaskState::status, requiredCode(&taskStatuses)),
                      field("note", &TaskState::note, kOptionalText),
                      field("updatedAt", &TaskState::updatedAt, kTimestamp));
};

template <>
struct Schema<CustomTask> {
  // workstream and milestone use kNonEmptyText wrapped in required, while title uses trimmedText
  // with bounds 1 and 200.
  static constexpr auto fields =
      std::make_tuple(field("id", &CustomTask::id, kId),
                      field("workstream", &CustomTask::workstream, required(kNonEmptyText)),
                      field("milestone", &CustomTask::milestone, required(kNonEmptyText)),
                      field("title", &CustomTask::title, trimmedText(1, 200)));
};

template <>
struct Schema<SoftOpeningLog> {
  // Counts use kCount and amounts use kMoney, the same rules as in WeeklyMetric. Opening holds
  // exactly one log, as a plain RecordOf.
  static constexpr auto fields = std::make_tuple(
      field("orderErrors", &SoftOpeningLog::orderErrors, kCount),
      field("averageTicketVnd", &SoftOpeningLog::averageTicketVnd, kMoney),
      field("ticketTimeMinutes", &SoftOpeningLog::ticketTimeMinutes, nullableNumber(0, 240)),
      field("stockouts", &SoftOpeningLog::stockouts, kCount),
      field("wasteVnd", &SoftOpeningLog::wasteVnd, kMoney),
      field("staffIssues", &SoftOpeningLog::staffIssues, kOptionalText),
      field("customerFeedback", &SoftOpeningLog::customerFeedback, kOptionalText));
};

template <>
struct Schema<WeeklyMetric> {
  // weekStart is the only field here with a required date. averageRating is bounded 1 to 5 and may
  // be null.
  static constexpr auto fields =
      std::make_tuple(field("weekStart", &WeeklyMetric::weekStart, required(DateRule{})),
                      field("salesVnd", &WeeklyMetric::salesVnd, kMoney),
                      field("orders", &WeeklyMetric::orders, kCount),
                      field("cogsVnd", &WeeklyMetric::cogsVnd, kMoney),
                      field("laborVnd", &WeeklyMetric::laborVnd, kMoney),
                      field("wasteVnd", &WeeklyMetric::wasteVnd, kMoney),
                      field("reviews", &WeeklyMetric::reviews, kCount),
                      field("averageRating", &WeeklyMetric::averageRating, nullableNumber(1, 5)),
                      field("notes", &WeeklyMetric::notes, kOptionalText));
};

template <>
struct Schema<Opening> {
  // tasks is keyed by free text (AnyKey), while customTasks is a list of records that carry their
  // own ids.
  static constexpr auto fields = std::make_tuple(
      field("softOpeningDate", &Opening::softOpeningDate, kOptionalDate),
      field("openedAt", &Opening::openedAt, kOptionalDate),
      field("tasks", &Opening::tasks, MapOf<AnyKey, RecordOf<TaskState>>{}),
      field("customTasks", &Opening::customTasks, ListOf<RecordOf<CustomTask>>{}),
      field("softOpeningLog", &Opening::softOpeningLog, RecordOf<SoftOpeningLog>{}),
      field("weeklyMetrics", &Opening::weeklyMetrics, ListOf<RecordOf<WeeklyMetric>>{}));
};

template <>
struct Schema<PlanObject> {
  // x and y share this rule, whose lower bound is -50. kSize, bounded by 200, is shared by width
  // and depth.
  static constexpr auto kPosition = required(NumRule{-50, false, 200, false});
  static constexpr auto kSize = required(positiveNumber(200));
  // label and FloorPlan's floorLabel use the three-argument trimmedText with a lower bound of 0,
  // unlike the names elsewhere. equipmentId links an object to equipment through kReference.
  static constexpr auto fields = std::make_tuple(
      field("id", &PlanObject::id, kId),
      field("type", &PlanObject::type, requiredCode(&planObjectTypes)),
      field("label", &PlanObject::label, trimmedText(0, 80, false)),
      field("x", &PlanObject::x, kPosition), field("y", &PlanObject::y, kPosition),
      field("width", &PlanObject::width, kSize), field("depth", &PlanObject::depth, kSize),
      field("rotation", &PlanObject::rotation, defaulted(NumRule{0, false, 360, true})),
      field("seats", &PlanObject::seats, nullableInt<int>(0, 100)),
      field("equipmentId", &PlanObject::equipmentId, kReference));
};

template <>
struct Schema<BarWorkflow> {
  // Both fields draw on workflowSteps: station keys must be codes from that list, and each skipped
  // step is checked against it with requiredCode.
  static constexpr auto fields = std::make_tuple(
      field("stations", &BarWorkflow::stations,
            MapOf<CodeKey, Plain<TextRule>>{{&workflowSteps}, required(kNonEmptyText)}),
      field("skippedSteps", &BarWorkflow::skippedSteps,
            ListOf<Plain<CodeRule>>{requiredCode(&workflowSteps)}));
};

template <>
struct Schema<FloorPlan> {
  // siteId links the plan to a site through kReference. objects and workflow nest PlanObject and
  // BarWorkflow, and an absent workflow reads as its defaults.
  static constexpr auto fields = std::make_tuple(
      field("id", &FloorPlan::id, kId), field("name", &FloorPlan::name, trimmedText(1, 80)),
      field("siteId", &FloorPlan::siteId, kReference),
      field("widthM", &FloorPlan::widthM, nullable(positiveNumber(200))),
      field("depthM", &FloorPlan::depthM, nullable(positiveNumber(200))),
      field("floorLabel", &FloorPlan::floorLabel, trimmedText(0, 40, false)),
      field("objects", &FloorPlan::objects, ListOf<RecordOf<PlanObject>>{}),
      field("workflow", &FloorPlan::workflow, RecordOf<BarWorkflow>{}),
      field("notes", &FloorPlan::notes, kOptionalText),
      field("updatedAt", &FloorPlan::updatedAt, kOptionalTimestamp));
};

template <>
struct Schema<Electrical> {
  // concurrencyPercent is free-keyed with int values from 0 to 100. availableCapacityWatts has a
  // lower bound of 1, so zero lies outside its range.
  static constexpr auto fields = std::make_tuple(
      field("supply", &Electrical::supply, nullableCode(&electricalSupplies)),
      field("availableCapacityWatts", &Electrical::availableCapacityWatts,
            nullableInt<int>(1, 1000000)),
      field("capacityProvenance", &Electrical::capacityProvenance, nullable(kProvenance)),
      field("concurrencyPercent", &Electrical::concurrencyPercent,
            MapOf<AnyKey, Plain<IntRule<int>>>{{}, requiredInt<int>(0, 100)}),
      field("notes", &Electrical::notes, kOptionalText));
};

template <>
struct Schema<Design> {
  // activeFloorPlanId is read with kReference, as Project::activeSiteId is for sites.
  static constexpr auto fields =
      std::make_tuple(field("floorPlans", &Design::floorPlans, ListOf<RecordOf<FloorPlan>>{}),
                      field("activeFloorPlanId", &Design::activeFloorPlanId, kReference),
                      field("electrical", &Design::electrical, RecordOf<Electrical>{}));
};

}  // namespace brelmora::schema
