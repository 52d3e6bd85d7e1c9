/*
 * Shows the menu's mix metrics in a card. Without metrics only the empty label shows. With them it
 * shows four averages, a note on whether the sales mix was known and a dish table from
 * MenuMetricsModel. The engineering chart appears when menuEngineering yields one, and the class
 * legend appears when the mix is known. The constructor builds every widget once, with details
 * hidden; setAnalysis only refills them and then fits the table's height. resizeEvent stacks the
 * table over the chart below 900 pixels.
 */
#include "ui/screens/menu/MenuMetricsCard.h"

#include "domain/format/Display.h"
#include "domain/menu/MenuAnalysis.h"
#include "domain/menu/MenuDisplay.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Theme.h"
#include "ui/screens/menu/MenuEngineeringChart.h"
#include "ui/screens/menu/MenuMetricsModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Beyond this many rows the table scrolls inside the card.
constexpr int kMaxVisibleRows = 12;
// Below this card width the chart goes under the table.
constexpr int kSideBySideWidth = 900;

}  // namespace

MenuMetricsCard::MenuMetricsCard(QWidget* parent) : Card(parent) {
  setAccessibleName(u"Chỉ số menu"_s);
  auto* header = new QHBoxLayout;
  header->setSpacing(10);
  auto* title = new QLabel(u"Chỉ số menu"_s, this);
  setStyleRole(title, "brmRole", u"h2"_s);
  header->addWidget(title);
  header->addWidget(new Badge(u"Tính từ giá nguyên liệu hiện tại"_s, Tone::Info, this));
  header->addStretch(1);
  body()->addLayout(header);

  empty_ = new QLabel(
      u"Cần ít nhất một món đang bán, có giá bán và công thức đủ giá nguyên liệu."_s, this);
  empty_->setWordWrap(true);
  setStyleRole(empty_, "brmRole", u"muted"_s);
  body()->addWidget(empty_);

  details_ = new QWidget(this);
  auto* details = new QVBoxLayout(details_);
  details->setContentsMargins(0, 0, 0, 0);
  details->setSpacing(12);
  auto* facts = new QGridLayout;
  facts->setHorizontalSpacing(20);
  facts->setVerticalSpacing(2);
  const QStringList names = {u"Giá bán trung bình"_s, u"Chi phí trực tiếp trung bình"_s,
                             u"Tỷ lệ giá vốn trung bình"_s,
                             u"Còn lại mỗi món trước chi phí cố định"_s};
  // One column per fact, name above value. factNames_ and factValues_ share indices so setAnalysis
  // can pair each value with its name.
  for (int i = 0; i < names.size(); ++i) {
    auto* name = new QLabel(names[i], details_);
    name->setWordWrap(true);
    setStyleRole(name, "brmRole", u"muted"_s);
    auto* value = new QLabel(details_);
    setStyleRole(value, "brmRole", u"h3"_s);
    // Mouse-selectable so a figure can be copied.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    facts->addWidget(name, 0, i, Qt::AlignBottom);
    facts->addWidget(value, 1, i, Qt::AlignTop);
    facts->setColumnStretch(i, 1);
    factNames_.append(name);
    factValues_.append(value);
  }
  details->addLayout(facts);
  note_ = new QLabel(details_);
  note_->setWordWrap(true);
  details->addWidget(note_);

  split_ = new QBoxLayout(QBoxLayout::LeftToRight);
  split_->setSpacing(16);
  model_ = new MenuMetricsModel(this);
  table_ = new QTableView(details_);
  table_->setModel(model_);
  table_->setAccessibleName(u"Bảng chỉ số món"_s);
  table_->verticalHeader()->hide();
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  table_->setShowGrid(false);
  table_->setAlternatingRowColors(true);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setMinimumSectionSize(72);
  // The dish name column takes the spare width; the others fit their contents but are at least 72
  // pixels.
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  // Column widths follow the rows in view: measuring every row of a long menu on each change
  // would hold up the window.
  table_->horizontalHeader()->setResizeContentsPrecision(0);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // The table keeps the full width of its column and stays at the top beside a taller chart.
  auto* tableColumn = new QVBoxLayout;
  tableColumn->addWidget(table_);
  tableColumn->addStretch(1);
  // The table gets 3 parts of the width and the chart 2.
  split_->addLayout(tableColumn, 3);
  chart_ = new MenuEngineeringChart(details_);
  split_->addWidget(chart_, 2, Qt::AlignTop);
  details->addLayout(split_);

  legend_ = new QWidget(details_);
  auto* legend = new QVBoxLayout(legend_);
  legend->setContentsMargins(0, 0, 0, 0);
  legend->setSpacing(2);
  // One hint line per class, in the order menuClasses gives them.
  for (const MenuClassInfo& info : menuClasses()) {
    auto* line = new QLabel(info.label + u": "_s + info.advice, legend_);
    line->setWordWrap(true);
    setStyleRole(line, "brmRole", u"hint"_s);
    legend->addWidget(line);
    legendLines_.append(line);
  }
  details->addWidget(legend_);
  body()->addWidget(details_);
  // Hidden until setAnalysis has metrics; empty_ shows meanwhile.
  details_->setVisible(false);
}

void MenuMetricsCard::setAnalysis(const MenuAnalysis& analysis) {
  const bool any = analysis.metrics.has_value();
  empty_->setVisible(!any);
  details_->setVisible(any);
  // Run before the early return, so the table also empties when there are no metrics.
  model_->setAnalysis(analysis);
  if (!any) return;
  const MenuMix& mix = *analysis.metrics;
  // The indices follow the names' order: price, direct cost, cost percent, contribution.
  factValues_[0]->setText(formatVnd(mix.weightedPriceVnd));
  factValues_[1]->setText(formatVnd(mix.weightedDirectCostVnd));
  factValues_[2]->setText(formatPercent(mix.costPercent));
  factValues_[3]->setText(formatVnd(mix.weightedContributionVnd));
  for (int i = 0; i < factValues_.size(); ++i)
    factValues_[i]->setAccessibleName(factNames_[i]->text() + u": "_s + factValues_[i]->text());
  note_->setText(mix.mixKnown ? u"Trung bình theo tỷ trọng bán bạn nhập."_s
                              : u"Chia đều các món vì chưa có đủ tỷ trọng bán. Nhập tỷ trọng bán "
                                u"cho mọi món để phân nhóm món."_s);
  const std::optional<MenuEngineering> engineering = menuEngineering(analysis);
  // The chart is hidden when menuEngineering gives nothing. Its last data is kept but not shown.
  chart_->setVisible(engineering.has_value());
  if (engineering) chart_->setEngineering(*engineering);
  // The legend depends on the mix only, not on whether the chart is shown.
  legend_->setVisible(mix.mixKnown);
  // Runs after the model update, so the height uses the new row count.
  fitTable();
}

void MenuMetricsCard::fitTable() {
  // The page scrolls, not the table, unless the menu is long.
  const int rows = std::min(model_->rowCount(), kMaxVisibleRows);
  const int rowHeight = table_->verticalHeader()->defaultSectionSize();
  // The header's height, the rows, the frame on both sides and 2 spare pixels.
  table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() + rows * rowHeight +
                         2 * table_->frameWidth() + 2);
}

void MenuMetricsCard::resizeEvent(QResizeEvent* event) {
  Card::resizeEvent(event);
  // Judged by the card's new width: 899 stacks, 900 sets side by side.
  split_->setDirection(event->size().width() >= kSideBySideWidth ? QBoxLayout::LeftToRight
                                                                 : QBoxLayout::TopToBottom);
}

QStringList MenuMetricsCard::factTexts() const {
  QStringList out;
  for (const QLabel* value : factValues_)
    out.append(value->accessibleName());
  return out;
}

QStringList MenuMetricsCard::legendTexts() const {
  QStringList out;
  // isVisibleTo(this) judges the legend against the card, so the answer holds while the card
  // itself is off screen. A hidden legend gives an empty list.
  if (!legend_->isVisibleTo(this)) return out;
  for (const QLabel* line : legendLines_)
    out.append(line->text());
  return out;
}

}  // namespace brelmora
