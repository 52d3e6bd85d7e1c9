#pragma once

#include "domain/dashboard/DashboardLesson.h"
#include "domain/gates/GateEvaluation.h"
#include "domain/project/Project.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace brelmora {

// The items of the evaluated gates (gate order, then item order) whose tool id starts with one
// of the prefixes. Empty prefixes match nothing.
QList<EvaluatedItem> sectionGateItems(const QList<EvaluatedGate>& gates,
                                      const QStringList& toolPrefixes);

// The lessons, in catalogue order, with a related tool id starting with one of the prefixes or
// whose module is one of the modules.
QList<DashboardLesson> sectionLessons(const QList<DashboardLesson>& catalogue,
                                      const QStringList& toolPrefixes,
                                      const QStringList& moduleIds);

// Which gate cards start open, by position: the next gate, the incomplete gates before it, or,
// with no next gate, every incomplete gate.
QList<bool> gateCardsOpen(const QList<EvaluatedGate>& gates, QStringView stage);

// The line that says where an item's state comes from, with the hand mark's note appended.
QString gateItemSourceLine(const EvaluatedItem& item, const Project& project);

}  // namespace brelmora
