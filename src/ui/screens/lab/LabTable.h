#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

class QTableView;

namespace brelmora {

// The lab's two profit tables: a heading column, then one cell per step.
class LabTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  struct Cell {
    QString text;
    QString tooltip;
    bool negative = false;
    bool highlighted = false;
    bool operator==(const Cell&) const = default;
  };
  struct Row {
    QString heading;
    QList<Cell> cells;
    bool operator==(const Row&) const = default;
  };

  using QAbstractTableModel::QAbstractTableModel;

  // `headings` names every column, the heading column first. Touches the view only where
  // something changed.
  void setTable(const QStringList& headings, const QList<Row>& rows);
  const QList<Row>& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QStringList headings_;
  QList<Row> rows_;
};

// A read-only table for a LabTableModel, as tall as its rows (the page scrolls, not the table).
QTableView* newLabTable(LabTableModel* model, const QString& name, QWidget* parent);

}  // namespace brelmora
