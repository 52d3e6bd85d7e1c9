#pragma once

#include "domain/project/Project.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace brelmora {

// Typing suggestions wherever an area of Hanoi is asked for; any other text is accepted too.
extern const QList<QString> HANOI_DISTRICTS;

// Stages a founder who has or is about to have a shop may start from, in order.
extern const QList<QString> HAS_SHOP_STAGES;

// Journey A's site answer ("NONE", "LOOKING", "CANDIDATE") -> starting stage; empty if unknown.
QString siteStatusStage(QStringView siteStatus);

// What the founder typed on journey A (form state; nothing here is stored as is).
struct JourneyAAnswers {
  QString name;
  QString areaPreference;
  std::optional<QString> budgetRange;
  std::optional<QString> preferredModel;
  QString targetCustomer;
  std::optional<QString> siteStatus;
  QString currentGoal;
};

// Journey B's answers, numbers already read (see readJourneyBNumbers).
struct JourneyBAnswers {
  QString name;
  QString siteAddress;
  QString area;
  QString concept_;  // "concept" is a C++ keyword
  QString targetOpeningDate;
  std::optional<double> rentVnd;
  std::optional<double> depositVnd;
  std::optional<double> capitalVnd;
  std::optional<double> floors;
  std::optional<double> estimatedSeats;
  std::optional<double> floorAreaM2;
  std::optional<double> frontageM;
  std::optional<QString> stage;
};

struct CreationContext {
  QString id;
  QDateTime now;
  std::function<QString()> newSiteId;  // may be empty
};

// Both throw ProjectNormalizationError for answers no valid project can hold (such as a name
// longer than 200 characters).
Project buildNoShopProject(const JourneyAAnswers& answers, const CreationContext& context);
Project buildHasShopProject(const JourneyBAnswers& answers, const CreationContext& context);

// The number fields of journey B as typed.
struct JourneyBNumberTexts {
  QString rentVnd;
  QString depositVnd;
  QString capitalVnd;
  QString floors;
  QString estimatedSeats;
  QString floorAreaM2;
  QString frontageM;
};

struct JourneyBNumberCheck {
  // Field name ("rentVnd", …) -> the message shown under that field, in form order.
  QList<std::pair<QString, QString>> errors;
  // The alert above the buttons; empty when every field reads.
  QString alert;
  bool ok() const { return errors.isEmpty(); }
};

// Reads the typed numbers into the answers (empty text gives null, never 0). Fields that do not
// read are reported and left as they were.
JourneyBNumberCheck readJourneyBNumbers(const JourneyBNumberTexts& texts, JourneyBAnswers& answers);

}  // namespace brelmora
