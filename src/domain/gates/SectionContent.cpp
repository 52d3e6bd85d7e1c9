/*
 * Picks what one section of the page shows from gates that are already evaluated and from the
 * lesson catalogue, and words where each gate item's state comes from. A section is given as
 * tool-id prefixes and module ids. sectionGateItems and sectionLessons filter by them and keep
 * input order. gateCardsOpen asks nextGate for the stage's next gate to choose which cards start
 * expanded. gateItemSourceLine reads the item's evidence and adds any note stored under the item's
 * id in the project checklist.
 */
#include "domain/gates/SectionContent.h"

#include "domain/project/Codes.h"
#include "domain/project/KeyedMap.h"

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

bool startsWithAny(const QString& text, const QStringList& prefixes) {
  for (const QString& prefix : prefixes) {
    // startsWith with an empty prefix is true for any text, so empty prefixes are skipped to keep
    // them from matching everything.
    if (!prefix.isEmpty() && text.startsWith(prefix)) return true;
  }
  return false;
}

}  // namespace

QList<EvaluatedItem> sectionGateItems(const QList<EvaluatedGate>& gates,
                                      const QStringList& toolPrefixes) {
  QList<EvaluatedItem> out;
  for (const EvaluatedGate& gate : gates) {
    for (const EvaluatedItem& item : gate.items) {
      // An item with no tool id never matches, whatever the prefixes.
      if (item.toolId && startsWithAny(*item.toolId, toolPrefixes)) out.append(item);
    }
  }
  return out;
}

QList<DashboardLesson> sectionLessons(const QList<DashboardLesson>& catalogue,
                                      const QStringList& toolPrefixes,
                                      const QStringList& moduleIds) {
  QList<DashboardLesson> out;
  for (const DashboardLesson& lesson : catalogue) {
    bool related = !lesson.moduleId.isEmpty() && moduleIds.contains(lesson.moduleId);
    for (const QString& toolId : lesson.relatedToolIds) {
      // After the first match the || short-circuits, so the remaining tool ids are not tested.
      related = related || startsWithAny(toolId, toolPrefixes);
    }
    if (related) out.append(lesson);
  }
  return out;
}

QList<bool> gateCardsOpen(const QList<EvaluatedGate>& gates, QStringView stage) {
  const std::optional<EvaluatedGate> next = nextGate(gates, stage);
  QList<bool> open;
  // beforeNext starts true only when there is a next gate, and it turns false at that gate.
  // Incomplete gates after the next one therefore stay closed.
  bool beforeNext = next.has_value();
  for (const EvaluatedGate& gate : gates) {
    const bool isNext = next && gate.gateId == next->gateId;
    if (isNext) beforeNext = false;
    // Example with gates A, B, C, D, where C is next, A is complete and B is not: A is closed, B
    // is open, C is open and D is closed even if incomplete. With no next gate, every incomplete
    // gate is open.
    open.append(isNext || (beforeNext && !gate.complete) || (!next && !gate.complete));
  }
  return open;
}

QString gateItemSourceLine(const EvaluatedItem& item, const Project& project) {
  QString line;
  if (item.evidence.source == u"PROJECT_DATA") {
    line = u"Từ dữ liệu dự án"_s;
  } else if (item.evidence.source == u"CHECKLIST") {
    // notApplicable is tested before provenance, so a not-applicable mark never shows a provenance
    // label.
    if (item.notApplicable) {
      line = u"Không áp dụng cho quán này"_s;
    } else if (item.evidence.provenance) {
      line = u"Tự đánh dấu · "_s + provenances().label(*item.evidence.provenance);
    } else {
      line = u"Tự đánh dấu"_s;
    }
  } else {
    // Any source other than PROJECT_DATA or CHECKLIST reads as not done.
    line = u"Chưa xong"_s;
  }
  // The note is added whatever the source, whenever the checklist has an entry with a non-empty
  // note under the item's id.
  const ChecklistEntry* entry = findKey(project.checklist, item.id);
  if (entry != nullptr && entry->note && !entry->note->isEmpty()) line += u" · "_s + *entry->note;
  return line;
}

}  // namespace brelmora
