#include "domain/dashboard/Dashboard.h"

#include "domain/Numeric.h"
#include "domain/project/Codes.h"

#include <QSet>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

constexpr double kOverdueGateItem = 100;
constexpr double kUpcomingGateItem = 70;
constexpr double kMustKnowLesson = 60;
constexpr double kShouldKnowLesson = 40;
constexpr double kOtherLesson = 20;
constexpr double kLessonLinkedToGap = 15;
constexpr double kRankStep = 0.5;

double priorityWeight(QStringView priority) {
  if (priority == u"MUST_KNOW") return kMustKnowLesson;
  if (priority == u"SHOULD_KNOW") return kShouldKnowLesson;
  return kOtherLesson;
}

bool intersects(const QList<QString>& values, const QSet<QString>& set) {
  return std::any_of(values.begin(), values.end(),
                     [&](const QString& value) { return set.contains(value); });
}

void addGateItems(const EvaluatedGate& gate, bool overdue, QList<NextAction>& out) {
  const QString reason = overdue
                             ? QString(u"Còn thiếu ở bước “"_s + gate.title + u"” bạn đã đi qua."_s)
                             : QString(u"Cần cho bước tiếp theo: "_s + gate.title + u'.');
  const double base = overdue ? kOverdueGateItem : kUpcomingGateItem;
  for (qsizetype r = 0; r < gate.unresolved.size(); ++r) {
    const EvaluatedItem& item = gate.unresolved[r];
    NextAction action;
    action.kind = u"gate-item"_s;
    action.id = u"gate:"_s + item.id;
    action.title = actionTitle(item.label);
    action.reason = reason;
    action.score = base - kRankStep * double(r);
    action.overdue = overdue;
    action.toolId = item.toolId;
    action.projectField = item.projectField;
    out.append(std::move(action));
  }
}

}  // namespace

PreparationProgress preparationProgress(const QList<EvaluatedGate>& gates, QStringView stage) {
  const std::optional<EvaluatedGate> next = nextGate(gates, stage);
  const int limit = next ? gatePosition(*next) : std::numeric_limits<int>::max();
  PreparationProgress progress;
  for (const EvaluatedGate& gate : gates) {
    if (gatePosition(gate) > limit) continue;
    progress.completed += gate.completedCount;
    progress.total += gate.totalCount;
  }
  if (progress.total > 0) {
    progress.percent = int(roundHalfUp(double(progress.completed) / progress.total * 100.0));
  }
  return progress;
}

QString actionTitle(const QString& label) {
  QString title = label.startsWith(u"Đã "_s) ? label.mid(3) : label;
  if (!title.isEmpty()) title[0] = title[0].toUpper();
  return title;
}

QList<NextAction> nextActions(const Project& project, const QList<EvaluatedGate>& gates,
                              const QList<DashboardLesson>& lessons, int length) {
  const QString& stage = project.lifecycleState;
  const QList<EvaluatedGate> passed = passedIncompleteGates(gates, stage);
  const std::optional<EvaluatedGate> next = nextGate(gates, stage);

  QSet<QString> unresolvedIds;
  QSet<QString> openGateIds;
  QList<EvaluatedGate> open = passed;
  if (next && !next->complete) open.append(*next);
  for (const EvaluatedGate& gate : open) {
    openGateIds.insert(gate.gateId);
    for (const EvaluatedItem& item : gate.unresolved)
      unresolvedIds.insert(item.id);
  }

  QList<NextAction> entries;
  QSet<QString> lessonFields;
  const QList<QString>& completed = project.learning.completedLessonIds;
  for (const DashboardLesson& lesson : lessons) {
    if (completed.contains(lesson.id) || !lesson.stages.contains(stage)) continue;
    const bool linked = intersects(lesson.relatedChecklistIds, unresolvedIds) ||
                        intersects(lesson.relatedStageGateIds, openGateIds);
    for (const QString& field : lesson.relatedProjectFields)
      lessonFields.insert(field);
    NextAction action;
    action.kind = u"lesson"_s;
    action.id = u"lesson:"_s + lesson.id;
    action.title = lesson.title;
    action.reason = linked ? u"Giúp bạn hoàn thành việc còn thiếu ở giai đoạn này."_s
                           : u"Bài nên đọc ở giai đoạn hiện tại."_s;
    action.score = priorityWeight(lesson.priority) + (linked ? kLessonLinkedToGap : 0.0);
    action.minutes = lesson.estimatedMinutes;
    action.slug = lesson.slug;
    entries.append(std::move(action));
  }

  for (const EvaluatedGate& gate : passed)
    addGateItems(gate, true, entries);
  if (next) addGateItems(*next, false, entries);

  // A suggested lesson already carries the editor for its project fields.
  entries.removeIf([&](const NextAction& a) {
    return a.kind == u"gate-item"_s && a.projectField && lessonFields.contains(*a.projectField);
  });

  std::stable_sort(entries.begin(), entries.end(), [](const NextAction& a, const NextAction& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.id < b.id;
  });

  const qsizetype l = std::max(length, 0);
  if (entries.size() <= l || l < 2) return entries.mid(0, l);
  QList<NextAction> head = entries.mid(0, l);
  const QString& firstKind = head.front().kind;
  const bool mixed = std::any_of(head.begin(), head.end(),
                                 [&](const NextAction& a) { return a.kind != firstKind; });
  if (mixed) return head;
  const auto other = std::find_if(entries.begin() + l, entries.end(),
                                  [&](const NextAction& a) { return a.kind != firstKind; });
  if (other == entries.end()) return head;
  head.back() = *other;
  return head;
}

QList<PreparationArea> preparationAreas(const QList<EvaluatedGate>& gates) {
  struct AreaDefinition {
    PreparationArea area;
    QList<QString> prefixes;
  };
  QList<AreaDefinition> areas = {
      {{u"finance"_s, u"Tài chính"_s, u"/finance"_s}, {u"finance."_s}},
      {{u"site"_s, u"Mặt bằng"_s, u"/site"_s}, {u"site."_s}},
      {{u"menu"_s, u"Menu"_s, u"/menu"_s}, {u"menu."_s}},
      {{u"legal"_s, u"Pháp lý"_s, u"/project/legal"_s}, {u"legal."_s}},
      {{u"staff"_s, u"Nhân sự"_s, u"/project/staffing"_s}, {u"staffing."_s}},
      {{u"opening"_s, u"Khai trương"_s, u"/opening"_s},
       {u"opening."_s, u"equipment."_s, u"suppliers."_s}},
  };
  QList<PreparationArea> result;
  for (AreaDefinition& definition : areas) {
    for (const EvaluatedGate& gate : gates) {
      for (const EvaluatedItem& item : gate.items) {
        if (!item.toolId) continue;
        const bool inArea =
            std::any_of(definition.prefixes.begin(), definition.prefixes.end(),
                        [&](const QString& prefix) { return item.toolId->startsWith(prefix); });
        if (!inArea) continue;
        ++definition.area.total;
        if (item.complete) ++definition.area.completed;
      }
    }
    result.append(definition.area);
  }
  return result;
}

}  // namespace brelmora
