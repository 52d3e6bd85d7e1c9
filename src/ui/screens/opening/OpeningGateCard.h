#pragma once

#include "domain/gates/GateEvaluation.h"
#include "ui/kit/Card.h"

#include <QStringList>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace brelmora {

class Badge;
class Navigator;
class TextLink;

// A stage gate around the opening: its title, a badge completed/total (success once complete),
// then "Đã đủ các mục kiểm tra." or the unresolved items as links, at most `shownItems` of them
// followed by "và {n} việc khác".
class OpeningGateCard : public Card {
  Q_OBJECT

 public:
  OpeningGateCard(const QString& gateId, Navigator& navigator,
                  std::optional<int> shownItems = std::nullopt, QWidget* parent = nullptr);

  void showGate(const EvaluatedGate& gate);

  QString gateId() const { return gateId_; }
  Badge* count() const { return count_; }
  QLabel* completeText() const { return complete_; }
  QList<TextLink*> itemLinks() const { return links_; }
  QLabel* moreText() const { return more_; }

 private:
  QString gateId_;
  Navigator& navigator_;
  std::optional<int> shownItems_;
  QLabel* title_ = nullptr;
  Badge* count_ = nullptr;
  QLabel* complete_ = nullptr;
  QVBoxLayout* linkBox_ = nullptr;
  QList<TextLink*> links_;
  QStringList shown_;  // what the links show, to make them again only on a change
  QLabel* more_ = nullptr;
};

}  // namespace brelmora
