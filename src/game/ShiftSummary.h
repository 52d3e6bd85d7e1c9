#pragma once

#include <QList>

namespace brelmora::game {

struct Customer;

struct ShiftSummary {
  int served = 0;
  int left = 0;  // every customer not served, those still to come included
  int total = 0;
  int spoiledCups = 0;
  int wrongSteps = 0;
  qint64 revenueVnd = 0;
  qint64 ingredientsVnd = 0;
  qint64 wastedVnd = 0;
  qint64 grossFromIngredientsVnd = 0;
  int servedPercent = 0;
  int stars = 0;
};

// 3: at least 90 % served and no cup poured away; 2: 75 % and at most two; 1: 50 %; else 0.
int starsFor(int servedPercent, int spoiledCups);

ShiftSummary summarize(const QList<Customer>& customers, int spoiledCups, int wrongSteps,
                       qint64 wastedVnd);

}  // namespace brelmora::game
