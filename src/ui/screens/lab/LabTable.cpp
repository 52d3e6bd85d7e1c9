/*
 * The model holds a column-heading list and rows. Column 0 shows a row's heading, and column c
 * shows that row's cell c − 1. setTable chooses between a full reset when the shape changes and
 * one dataChanged when only the contents change. newLabTable builds a read-only view fixed to the
 * height of all its rows, refitting after each reset and whenever the sideways scroll range
 * changes.
 */
#include "ui/screens/lab/LabTable.h"

#include "ui/kit/Theme.h"

#include <QFont>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace brelmora {

void LabTableModel::setTable(const QStringList& headings, const QList<Row>& rows) {
  // The shape counts as changed when the headings, the row count or the first row's cell count
  // differ. rows_.first() is reached only when both lists have the same nonzero size.
  const bool reshaped =
      headings != headings_ || rows.size() != rows_.size() ||
      (!rows.isEmpty() && rows.first().cells.size() != rows_.first().cells.size());
  if (reshaped) {
    beginResetModel();
    headings_ = headings;
    rows_ = rows;
    endResetModel();
    return;
  }
  // Identical contents emit nothing.
  if (rows == rows_) return;
  rows_ = rows;
  // Reaching here means the rows differ at equal size, so at least one row exists. A single signal
  // covers the whole table.
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int LabTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: any valid parent index has no children.
  return parent.isValid() ? 0 : int(rows_.size());
}

int LabTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(headings_.size());
}

QVariant LabTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const Row& row = rows_.at(index.row());
  if (index.column() == 0) {
    // The heading column answers only display, accessible text and a bold font.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return row.heading;
    if (role == Qt::FontRole) {
      QFont font;
      font.setBold(true);
      return font;
    }
    return {};
  }
  // A row with fewer cells than columns leaves its trailing columns empty.
  if (index.column() - 1 >= row.cells.size()) return {};
  const Cell& cell = row.cells.at(index.column() - 1);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return cell.text;
    case Qt::ToolTipRole:
      // An empty tooltip returns an invalid variant, so no tooltip appears.
      return cell.tooltip.isEmpty() ? QVariant() : QVariant(cell.tooltip);
    case Qt::ForegroundRole:
      return cell.negative ? QVariant(themeColor(colors::kDanger)) : QVariant();
    case Qt::BackgroundRole:
      return cell.highlighted ? QVariant(themeColor(colors::kPrimarySoft)) : QVariant();
    case Qt::FontRole:
      if (cell.highlighted) {
        QFont font;
        font.setBold(true);
        return font;
      }
      return {};
    case Qt::TextAlignmentRole:
      return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant LabTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal headers are answered, since the view hides the vertical one.
  if (orientation != Qt::Horizontal || section < 0 || section >= headings_.size()) return {};
  if (role == Qt::DisplayRole) return headings_.at(section);
  if (role == Qt::TextAlignmentRole) {
    // The heading column is left-aligned to match its cells, and the step columns are
    // right-aligned like their numbers.
    return QVariant(section == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                 : Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

QTableView* newLabTable(LabTableModel* model, const QString& name, QWidget* parent) {
  auto* table = new QTableView(parent);
  table->setModel(model);
  table->setAccessibleName(name);
  table->verticalHeader()->hide();
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setWordWrap(false);
  table->setShowGrid(false);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->horizontalHeader()->setMinimumSectionSize(96);
  const auto fit = [table, model] {
    // The heading column fits its words; the step columns share the rest.
    if (model->columnCount() > 0)
      table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // On a narrow window the table scrolls sideways; its bar then must not cover the last row.
    QScrollBar* bar = table->horizontalScrollBar();
    // For example, a 30 px header, 5 rows of 30 px and a 1 px frame give 30 + 150 + 2 + 2 = 184.
    // The scroll bar's height is added when it has a range to scroll.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          model->rowCount() * table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth() + 2 +
                          (bar->maximum() > 0 ? bar->sizeHint().height() : 0));
  };
  // A reset can change the row count, and a range change shows or hides the scroll bar, so both
  // refit. A dataChanged keeps the row count and needs no refit.
  QObject::connect(model, &QAbstractItemModel::modelReset, table, fit);
  QObject::connect(table->horizontalScrollBar(), &QScrollBar::rangeChanged, table, fit);
  // Fits once for whatever the model already holds.
  fit();
  return table;
}

}  // namespace brelmora
