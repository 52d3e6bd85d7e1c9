#pragma once

#include <QList>
#include <QString>

namespace brelmora {

// The part of a lesson record that the dashboard's suggestions read. The Academy content turns
// its lessons into these; tests pass a small catalogue of their own.
struct DashboardLesson {
  QString id;
  QString slug;
  QString title;
  QList<QString> stages;  // lifecycle stages in which the lesson is relevant
  QString priority;       // MUST_KNOW, SHOULD_KNOW, ADVANCED or REFERENCE
  int estimatedMinutes = 0;
  QList<QString> relatedProjectFields;
  QList<QString> relatedChecklistIds;  // gate item ids
  QList<QString> relatedStageGateIds;  // gate ids
  // What lesson lists on the section pages show and filter by.
  QString summary{};
  QString moduleId{};
  QString level{};  // ENTRY, BEGINNER, INTERMEDIATE or ADVANCED
  QList<QString> relatedToolIds{};
  // What the legal tab lists and how fresh the content is.
  QString lastReviewedAt{};  // calendar date "YYYY-MM-DD"
  bool legalSensitive = false;
  bool marketSensitive = false;
  QString legalTopic{};  // a legal topic code, empty for none

  bool operator==(const DashboardLesson&) const = default;
};

}  // namespace brelmora
