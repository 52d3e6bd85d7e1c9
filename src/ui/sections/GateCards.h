#pragma once

#include "domain/gates/GateEvaluation.h"
#include "ui/kit/Collapsible.h"

#include <QHash>
#include <QWidget>

class QLabel;

namespace brelmora {

class Badge;
class GateItemList;
struct ScreenContext;

// One stage gate as a collapsible card named "gate-{id}": title, checkpoint and count, "Đã đủ"
// once complete, the summary and the list of all its items.
class GateCard : public Collapsible {
  Q_OBJECT

 public:
  GateCard(ScreenContext& context, const Gate& gate, QWidget* parent = nullptr);

  void showGate(const EvaluatedGate& gate, const Project& project);

  QLabel* metaLine() const { return meta_; }
  Badge* completeBadge() const { return badge_; }
  GateItemList* items() const { return items_; }

 private:
  QLabel* meta_ = nullptr;
  Badge* badge_ = nullptr;
  GateItemList* items_ = nullptr;
};

// The five gate cards in order. Which cards start open follows the project's stage; after that
// the user's opening and closing is kept until another project is shown.
class GateCards : public QWidget {
  Q_OBJECT

 public:
  explicit GateCards(ScreenContext& context, QWidget* parent = nullptr);

  void showProject(const Project& project);
  GateCard* card(const QString& gateId) const { return cards_.value(gateId); }

 private:
  QHash<QString, GateCard*> cards_;
  QString projectId_;
};

}  // namespace brelmora
