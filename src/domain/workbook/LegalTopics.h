#pragma once

#include "domain/dashboard/DashboardLesson.h"

#include <QDate>
#include <QList>
#include <QString>

// The legal tab: its topics, the lessons filed under each and whether a lesson's review is old.
namespace brelmora {

struct LegalTopic {
  QString code;
  QString title;
  QString question;
};

// REGISTRATION, TAX, E_INVOICE, FOOD_SAFETY, FIRE_SAFETY, LABOR, SIGNAGE, in this order.
const QList<LegalTopic>& legalTopics();

// The legal-sensitive lessons filed under `topic`, in catalogue order.
QList<DashboardLesson> legalLessonsOf(const QList<DashboardLesson>& lessons, QStringView topic);

// Whole days from the last review to `today` above 183 for legal content, above 365 for market
// content (legal wins when both); other lessons, and an unreadable date, are never stale.
bool isReviewStale(const DashboardLesson& lesson, QDate today);

}  // namespace brelmora
