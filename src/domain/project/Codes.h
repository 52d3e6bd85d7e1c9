#pragma once

#include <QList>
#include <QString>

#include <string_view>

namespace brelmora {

// One code of a fixed code list with its Vietnamese label (empty where none is shown).
struct CodeEntry {
  QString code;
  QString label;
};

// An ordered list of codes. The order is meaningful wherever a list is shown or compared.
class CodeList {
 public:
  CodeList(std::initializer_list<CodeEntry> entries);

  const QList<CodeEntry>& entries() const { return entries_; }
  qsizetype size() const { return entries_.size(); }
  qsizetype indexOf(QStringView code) const;
  bool contains(QStringView code) const { return indexOf(code) >= 0; }
  // The label of a code, or an empty text for a code that is not in the list.
  QString label(QStringView code) const;
  // The list's own code text equal to the given UTF-8 text, or nullptr. Returning the shared
  // code avoids one allocation per code read from a document.
  const QString* match(std::string_view utf8) const;

 private:
  QList<CodeEntry> entries_;
};

// Document-level lists.
const CodeList& lifecycleStages();
const CodeList& provenances();
const CodeList& journeys();
const CodeList& cities();

// Position of a lifecycle stage, 0 for IDEA to 10 for EXPANSION_READINESS; -1 for an unknown code.
int lifecycleIndex(QStringView stage);

// Founder.
const CodeList& budgetRanges();
const CodeList& preferredModels();

// Checklist entries and opening tasks.
const CodeList& checklistStatuses();
const CodeList& taskStatuses();
const CodeList& workstreams();
const CodeList& milestones();

// Finance.
const CodeList& variableCostSources();
const CodeList& fixedCostCategories();
const CodeList& startupCostCategories();

// Menu.
const CodeList& units();
const CodeList& ingredientCategories();
const CodeList& recipeCategories();

// Equipment, suppliers, staffing.
const CodeList& equipmentCategories();
const CodeList& equipmentPriorities();
const CodeList& staffRoles();
const CodeList& payBases();
const CodeList& hiringSteps();
const CodeList& trainingTopics();

// Sites.
const CodeList& siteProvenanceFields();
const CodeList& inspectionCategories();
const CodeList& inspectionStatuses();
const CodeList& competitorTypes();
const CodeList& dayTypes();

// Lessons: priorities and levels, for their badges.
const CodeList& lessonPriorities();
const CodeList& lessonLevels();

// Design.
const CodeList& planObjectTypes();
const CodeList& workflowSteps();
const CodeList& electricalSupplies();

}  // namespace brelmora
