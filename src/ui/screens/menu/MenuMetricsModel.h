#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace brelmora {

struct MenuAnalysis;

// The rows of the menu metrics table: one per sellable dish.
class MenuMetricsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  struct Row {
    QString name;
    QString price;
    QString cost;
    QString costPercent;
    QString contribution;
    bool negative = false;
    QString classLabel;  // "—" without a class
    QString advice;      // tooltip of the class label
    bool operator==(const Row&) const = default;
  };

  using QAbstractTableModel::QAbstractTableModel;

  // Shows the metrics of the analysis; touches the view only where rows changed.
  void setAnalysis(const MenuAnalysis& analysis);
  bool mixKnown() const { return mixKnown_; }
  const QList<Row>& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QList<Row> rows_;
  bool mixKnown_ = false;
};

}  // namespace brelmora
