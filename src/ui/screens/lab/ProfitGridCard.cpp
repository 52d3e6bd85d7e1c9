/*
 * Turns a ProfitGrid into LabTableModel rows for a single table. The column headings come from the
 * first row's column steps. Each cell shows a profit and has a tooltip describing the scenario
 * that combines the current changes with its row and column steps. A cell is marked negative below
 * zero and highlighted where both steps are zero.
 */
#include "ui/screens/lab/ProfitGridCard.h"

#include "domain/finance/ScenarioLab.h"
#include "ui/kit/Heading.h"
#include "ui/screens/lab/LabTable.h"

#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

ProfitGridCard::ProfitGridCard(QWidget* parent) : Card(parent) {
  setAccessibleName(u"Số đơn × giá trị mỗi đơn"_s);
  body()->setSpacing(12);
  addHeading(body(), this, u"Số đơn × giá trị mỗi đơn"_s, HeadingLevel::Section,
             u"Lợi nhuận tháng khi cả số đơn mỗi ngày và giá trị trung bình mỗi đơn cùng lệch so "
             u"với kịch bản."_s);
  model_ = new LabTableModel(this);
  table_ = newLabTable(model_, u"Bảng lợi nhuận theo số đơn và giá trị đơn"_s, this);
  body()->addWidget(table_);
}

void ProfitGridCard::showGrid(const ProfitGrid& grid, const ScenarioChanges& current) {
  QStringList headings = {u"Số đơn \\ Giá trị đơn"_s};
  // An empty grid leaves only the heading column.
  if (!grid.rows.isEmpty()) {
    for (double step : grid.rows.first().columnSteps)
      headings.append(labStepHeading(step));
  }
  QList<LabTableModel::Row> rows;
  rows.reserve(grid.rows.size());
  for (const ProfitGridRow& row : grid.rows) {
    LabTableModel::Row out{labStepHeading(row.step), {}};
    // The row's changes are combined once, and each cell then adds its column step on top.
    const ScenarioChanges rowChanges = addScenarioChange(current, grid.rowVariable, row.step);
    for (qsizetype j = 0; j < row.profits.size(); ++j) {
      // value(j) returns 0 when columnSteps is shorter than profits.
      const double columnStep = row.columnSteps.value(j);
      const std::optional<double> profit = row.profits.at(j);
      out.cells.append(
          {labProfitText(profit),
           labScenarioDescription(addScenarioChange(rowChanges, grid.columnVariable, columnStep)),
           profit.value_or(0) < 0, row.step == 0 && columnStep == 0});
    }
    rows.append(out);
  }
  // setTable resets the view only if the headings or shape changed, and otherwise just updates the
  // contents.
  model_->setTable(headings, rows);
}

}  // namespace brelmora
