#include "ui/screens/lab/SensitivityCard.h"

#include "domain/finance/ScenarioLab.h"
#include "ui/kit/Heading.h"
#include "ui/kit/Label.h"
#include "ui/screens/lab/LabTable.h"
#include "ui/screens/lab/TornadoChart.h"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

SensitivityCard::SensitivityCard(QWidget* parent) : Card(parent) {
  setAccessibleName(u"Lợi nhuận tháng khi thay đổi từng yếu tố"_s);
  body()->setSpacing(12);
  addHeading(body(), this, u"Lợi nhuận tháng khi thay đổi từng yếu tố"_s, HeadingLevel::Section,
             u"Mỗi dòng chỉ đổi một yếu tố so với kịch bản đang xem, các yếu tố khác giữ nguyên. "
             u"Dòng trên cùng là yếu tố làm lợi nhuận dao động nhiều nhất."_s);
  chart_ = new TornadoChart(this);
  body()->addWidget(chart_);
  model_ = new LabTableModel(this);
  table_ = newLabTable(model_, u"Bảng lợi nhuận tháng theo từng yếu tố"_s, this);
  body()->addWidget(table_);
  body()->addWidget(
      roleLabel(u"Đơn vị: đồng mỗi tháng. “—” là chưa đủ số liệu để tính."_s, u"hint"_s, this));
}

void SensitivityCard::showTable(const SensitivityTable& table) {
  chart_->setTable(table);
  QStringList headings = {u"Yếu tố"_s};
  if (!table.rows.isEmpty()) {
    for (const SensitivityCell& cell : table.rows.first().cells)
      headings.append(labStepHeading(cell.step));
  }
  QList<LabTableModel::Row> rows;
  rows.reserve(table.rows.size());
  for (const SensitivityRow& row : table.rows) {
    LabTableModel::Row out{scenarioKeyLabLabel(row.variable), {}};
    out.cells.reserve(row.cells.size());
    for (const SensitivityCell& cell : row.cells) {
      out.cells.append({labProfitText(cell.operatingProfitVnd),
                        labScenarioDescription(cell.changes),
                        cell.operatingProfitVnd.value_or(0) < 0, cell.step == 0});
    }
    rows.append(out);
  }
  model_->setTable(headings, rows);
}

}  // namespace brelmora
