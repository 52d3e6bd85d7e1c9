#pragma once

#include "ui/sections/SectionPage.h"

#include <QList>
#include <QString>

namespace brelmora {

// One tab of the project page: its address segment (empty for the overview), its label in the
// tab bar, and the section frame it shows (all but the overview).
struct ProjectTab {
  QString id;
  QString label;
  SectionSpec section;
};

// The twelve tabs in bar order, the overview first.
const QList<ProjectTab>& projectTabs();
// The tab with this id, or nullptr for an unknown one.
const ProjectTab* findProjectTab(const QString& id);

}  // namespace brelmora
