#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace brelmora {

// The preparation area of a lifecycle stage (PLANNING, SITE, DESIGN, OPENING, OPERATIONS); empty
// for an unknown stage.
QString stageArea(QStringView stage);

struct StudioToolRecommendation {
  QString key;  // studio tool key, such as "floorPlan"
  QString title;
  QString reason;
  QString path;
};

// The studio tools worth opening at this stage, in order; tools without a path in `studioPaths`
// (tool key -> path) are left out.
QList<StudioToolRecommendation> recommendedStudioTools(QStringView stage,
                                                       const QMap<QString, QString>& studioPaths);

}  // namespace brelmora
