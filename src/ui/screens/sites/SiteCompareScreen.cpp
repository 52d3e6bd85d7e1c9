/*
 * Puts up to kMaxComparedSites of the project's sites side by side, one column per site and one
 * grid row per comparison row from compareSites. refresh runs showChoices and then showTable, and
 * both derive the selection from selection(), so the boxes and the table agree. The selection is
 * implicit, the first sites in list order, until the user clicks a box; after that chosen_ holds
 * it. The table is rebuilt on every refresh or toggle, while the check boxes are kept as long as
 * the site ids and names stay the same.
 */
#include "ui/screens/sites/SiteCompareScreen.h"

#include "domain/finance/FinanceModel.h"
#include "domain/project/Codes.h"
#include "domain/sites/SiteComparison.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Card.h"
#include "ui/kit/FlowLayout.h"
#include "ui/kit/Heading.h"
#include "ui/kit/Label.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/Notice.h"
#include "ui/kit/TextLink.h"
#include "ui/kit/Theme.h"
#include "ui/shell/Routes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Column header: the site's name as a link to its page, with the "Đang chọn" badge below it for
// the project's active site.
QWidget* headerCell(const Site& site, bool active, Navigator& navigator, QWidget* parent) {
  auto* cell = new QWidget(parent);
  auto* column = new QVBoxLayout(cell);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  auto* name = new TextLink(site.name, sitePath(site.id), navigator, cell);
  name->setWordWrap(true);
  column->addWidget(name);
  if (active) column->addWidget(new Badge(u"Đang chọn"_s, Tone::Success, cell));
  return cell;
}

// One cell holds the text comparisonCellText gives for the row, muted when the value is absent,
// and under it a provenance badge when the cell has one.
QWidget* valueCell(QStringView rowKey, const ComparisonCell& value, QWidget* parent) {
  auto* cell = new QWidget(parent);
  auto* column = new QVBoxLayout(cell);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  // Unknown stays visibly unknown, never a 0.
  QLabel* text =
      roleLabel(comparisonCellText(rowKey, value), value.value ? QString() : u"muted"_s, cell);
  text->setWordWrap(false);  // short figures; wrapped ones read badly
  column->addWidget(text);
  // The source tag goes under the figure, so narrow columns keep the figure on one line.
  if (value.provenance)
    column->addWidget(new Badge(provenances().label(*value.provenance), {}, cell), 0,
                      Qt::AlignLeft);
  // Only the risk row shows its detail, as a tooltip; other rows ignore any detail.
  if (rowKey == u"risks" && value.detail) cell->setToolTip(*value.detail);
  return cell;
}

}  // namespace

SiteCompareScreen::SiteCompareScreen(ScreenContext& context, QWidget* parent)
    : ProjectScreen(context, parent) {
  setObjectName(u"siteCompareScreen"_s);
  follow();
}

QWidget* SiteCompareScreen::createContent() {
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  const QString sites = paths::str(paths::kSite);

  auto* empty = new Card(content);
  empty->setObjectName(u"noSitesToCompare"_s);
  empty->body()->addWidget(roleLabel(u"So sánh mặt bằng"_s, u"cardTitle"_s, empty));
  empty->body()->addWidget(roleLabel(u"Thêm ít nhất một mặt bằng để so sánh."_s, {}, empty));
  empty->body()->addWidget(
      new LinkButton(u"Về danh sách mặt bằng"_s, sites, navigator(), LinkStyle::Link, empty), 0,
      Qt::AlignLeft);
  // The empty card and main_ are alternatives: refresh shows exactly one of them, depending on
  // whether the project has sites.
  empty_ = empty;
  layout->addWidget(empty_);

  main_ = new QWidget(content);
  auto* column = new QVBoxLayout(main_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  column->addWidget(new LinkButton(u"← Mặt bằng"_s, sites, navigator(), LinkStyle::Link, main_), 0,
                    Qt::AlignLeft);
  brelmora::addHeading(
      column, main_, u"So sánh mặt bằng"_s, HeadingLevel::Page,
      u"Đặt các con số cạnh nhau để bạn tự cân nhắc theo ưu tiên của mình. Ô “Chưa biết” "
      u"nghĩa là chưa có thông tin, không phải bằng 0."_s);
  auto* group = new QGroupBox(u"Chọn tối đa 4 mặt bằng"_s, main_);
  group->setObjectName(u"siteChoices"_s);
  auto* groupLayout = new QVBoxLayout(group);
  choices_ = new QWidget(group);
  // showChoices adds the boxes through choices_->layout(), so this must become the widget's
  // layout.
  new FlowLayout(choices_, 12);
  groupLayout->addWidget(choices_);
  column->addWidget(group);
  nothingChosen_ = roleLabel(u"Chọn ít nhất một mặt bằng."_s, u"muted"_s, main_);
  nothingChosen_->setObjectName(u"nothingChosen"_s);
  column->addWidget(nothingChosen_);
  // Empty slot between the prompt and the footnote. showTable puts each rebuilt table here, so the
  // table keeps its place in the column.
  tableSlot_ = new QVBoxLayout;
  tableSlot_->setContentsMargins(0, 0, 0, 0);
  column->addLayout(tableSlot_);
  QLabel* footnote = roleLabel(
      u"Lưu lượng là số đếm thực tế của bạn (mỗi giờ đếm). Hòa vốn dùng "
      u"giả định ở mục Tài chính với tiền thuê của từng mặt bằng."_s,
      u"hint"_s, main_);
  footnote->setWordWrap(true);
  column->addWidget(footnote);
  layout->addWidget(main_);
  return content;
}

// Before any toggle, this returns the first kMaxComparedSites sites in list order; with six sites
// and a limit of four, that is sites 1–4. After a toggle, it returns the stored ids in the order
// they were chosen, minus those no longer in the project.
QStringList SiteCompareScreen::selection(const Project& project) const {
  QStringList out;
  if (!chosen_) {
    for (const Site& site : project.sites) {
      if (out.size() == kMaxComparedSites) break;
      out.append(site.id);
    }
    return out;
  }
  // Sites removed since they were chosen drop out.
  for (const QString& id : *chosen_) {
    const bool exists = std::any_of(project.sites.begin(), project.sites.end(),
                                    [&id](const Site& site) { return site.id == id; });
    if (exists) out.append(id);
  }
  return out;
}

// Starts from the effective selection. With sites A–E and a limit of 4, the first click on B turns
// the implicit A–D into an explicit [A, C, D].
void SiteCompareScreen::toggle(const QString& siteId) {
  const Project* shown = project();
  if (shown == nullptr) return;
  QStringList next = selection(*shown);
  if (next.contains(siteId)) {
    next.removeAll(siteId);
  } else if (next.size() < kMaxComparedSites) {
    next.append(siteId);
  }
  // From here on the selection is explicit, even if it matches the implicit one.
  chosen_ = next;
  showChoices(*shown);
  showTable(*shown);
}

void SiteCompareScreen::refresh(const Project& project) {
  // With no sites only the empty card shows. showChoices and showTable still run and leave no
  // boxes and no table.
  empty_->setVisible(project.sites.isEmpty());
  main_->setVisible(!project.sites.isEmpty());
  showChoices(project);
  showTable(project);
}

void SiteCompareScreen::showChoices(const Project& project) {
  const QStringList selected = selection(project);
  // The boxes follow the site list; they are made again only when it changes.
  bool same = boxes_.size() == project.sites.size();
  for (qsizetype i = 0; same && i < boxes_.size(); ++i) {
    same = boxes_[i]->property("siteId").toString() == project.sites[i].id &&
           boxes_[i]->text() == project.sites[i].name;
  }
  if (!same) {
    qDeleteAll(boxes_);
    boxes_.clear();
    for (const Site& site : project.sites) {
      auto* box = new QCheckBox(site.name, choices_);
      box->setProperty("siteId", site.id);
      choices_->layout()->addWidget(box);
      // toggle rereads the current project, so a click always acts on the data as it is now.
      connect(box, &QCheckBox::clicked, this, [this, id = site.id] { toggle(id); });
      boxes_.append(box);
    }
  }
  // At the limit only ticked boxes stay enabled, so one must be unticked before another can be
  // chosen.
  const bool full = selected.size() >= kMaxComparedSites;
  for (QCheckBox* box : std::as_const(boxes_)) {
    const bool checked = selected.contains(box->property("siteId").toString());
    box->setChecked(checked);
    box->setEnabled(checked || !full);
  }
}

void SiteCompareScreen::showTable(const Project& project) {
  const QStringList selected = selection(project);
  QList<const Site*> sites;
  // columns_ is refilled before any early return, so it lists the selected sites even when no
  // table is built.
  columns_.clear();
  // Columns follow the site list, not the order of choosing.
  for (const Site& site : project.sites) {
    if (selected.contains(site.id)) {
      sites.append(&site);
      columns_.append(site.id);
    }
  }
  // The previous table is deleted on every call. table_ stays null when nothing is selected or the
  // comparison fails.
  delete table_;
  table_ = nullptr;
  nothingChosen_->setVisible(sites.isEmpty());
  if (sites.isEmpty()) return;

  // Every site is compared with the same finance-model inputs and setup spend.
  const FinanceModel model = buildFinanceModel(project);
  const SiteComparison comparison =
      compareSites(sites, &model.inputs, SiteMetricsOptions{model.startup.setupSpendVnd});
  // A failed comparison leaves no table and no message; nothingChosen_ stays hidden because sites
  // is not empty.
  if (!comparison.ok) return;

  auto* card = new Card(main_);
  card->setObjectName(u"comparisonTable"_s);
  card->setAccessibleName(u"So sánh mặt bằng"_s);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(10);
  card->body()->addLayout(grid);
  // Column 0 holds the row labels, so site c goes in grid column c+1; three sites fill columns
  // 1–3, each stretching equally.
  for (qsizetype c = 0; c < sites.size(); ++c) {
    const bool active = project.activeSiteId == sites[c]->id;
    grid->addWidget(headerCell(*sites[c], active, navigator(), card), 0, int(c) + 1, Qt::AlignTop);
    grid->setColumnStretch(int(c) + 1, 1);
  }
  int r = 1;
  for (const ComparisonRow& row : comparison.rows) {
    grid->addWidget(roleLabel(comparisonRows().label(row.key), u"fieldLabel"_s, card), r, 0,
                    Qt::AlignTop);
    // Cell c lands under header c, so the cells line up with the sites only if compareSites keeps
    // their order.
    for (qsizetype c = 0; c < row.cells.size(); ++c)
      grid->addWidget(valueCell(row.key, row.cells[c], card), r, int(c) + 1, Qt::AlignTop);
    ++r;
  }
  // table_ is set only once the card is complete, then placed in the slot between the prompt and
  // the footnote.
  table_ = card;
  tableSlot_->addWidget(table_);
}

}  // namespace brelmora
