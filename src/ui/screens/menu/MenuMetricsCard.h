#pragma once

#include "ui/kit/Card.h"

#include <QList>

class QBoxLayout;
class QLabel;
class QTableView;

namespace brelmora {

struct MenuAnalysis;
class MenuEngineeringChart;
class MenuMetricsModel;

// "Chỉ số menu": the averages of the sellable dishes, a table of the dishes with their classes
// and, when the sales mix is known, the menu-engineering chart beside it and the class legend.
class MenuMetricsCard : public Card {
  Q_OBJECT

 public:
  explicit MenuMetricsCard(QWidget* parent = nullptr);

  void setAnalysis(const MenuAnalysis& analysis);

  QLabel* emptyLabel() const { return empty_; }
  QStringList factTexts() const;
  QLabel* noteLabel() const { return note_; }
  QTableView* table() const { return table_; }
  MenuMetricsModel* model() const { return model_; }
  MenuEngineeringChart* chart() const { return chart_; }
  QStringList legendTexts() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitTable();

  QLabel* empty_ = nullptr;
  QWidget* details_ = nullptr;
  QList<QLabel*> factValues_;
  QList<QLabel*> factNames_;
  QLabel* note_ = nullptr;
  QBoxLayout* split_ = nullptr;
  QTableView* table_ = nullptr;
  MenuMetricsModel* model_ = nullptr;
  MenuEngineeringChart* chart_ = nullptr;
  QWidget* legend_ = nullptr;
  QList<QLabel*> legendLines_;
};

}  // namespace brelmora
