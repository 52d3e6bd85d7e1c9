#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace brelmora::game {

enum class Vessel { None, Glass, Mug };
enum class LayerKind { None, Ice, Liquid, Foam, Fruit, Stir };

struct Station {
  QString code;
  QString label;
  QChar key;
  int costVnd = 0;
  Vessel picksCup = Vessel::None;
  quint32 colour = 0;  // 0xRRGGBB; meaningful only for a layer
  double height = 0;
  LayerKind kind = LayerKind::None;
};

struct Drink {
  QString id;
  QString name;
  int priceVnd = 0;
  QStringList steps;
  QString tip;
};

struct ShiftDef {
  QString id;
  QString name;
  QString description;
  qint64 durationMs = 0;
  int customers = 0;
  qint64 patienceMs = 0;
  QStringList menu;
  QString unlockedBy;  // empty: always open
};

// The fixed tables, in display order.
const QList<Station>& stations();
const QList<Drink>& drinks();
const QList<ShiftDef>& shifts();

// nullptr for an unknown code or id.
const Station* findStation(QStringView code);
const Drink* findDrink(QStringView id);
const ShiftDef* findShift(QStringView id);

// Summed ingredient cost of the given station codes; unknown codes cost nothing.
int stepsCostVnd(const QStringList& steps);

// A label as it reads inside a sentence ("Đá" -> "đá"); Unicode-aware.
QString lowerLabel(const QString& label);

}  // namespace brelmora::game
