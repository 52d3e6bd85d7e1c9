/*
 * Shows a project's equipment. At the top is a totals card with one line per priority, the planned
 * total and a CSV export. Below it, a notice appears when the list differs from the startup cost
 * estimates, with a button that pushes the list into them. Then come one section of keyed cards
 * per priority and an add form. showProject is the refresh path: it recomputes the totals and
 * differences, splits items by priority and reconciles each section's KeyedList. Cards are updated
 * in place by item id. priorityLines_ and sections_ are both built in equipmentPriorities order,
 * and showProject and totalTexts index them by that order.
 */
#include "ui/screens/workbook/EquipmentTab.h"

#include "domain/Id.h"
#include "domain/format/Display.h"
#include "domain/project/Codes.h"
#include "domain/project/Project.h"
#include "domain/workbook/Workbook.h"
#include "ui/kit/AddForm.h"
#include "ui/kit/Card.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/FormError.h"
#include "ui/kit/Heading.h"
#include "ui/kit/InputField.h"
#include "ui/kit/Notice.h"
#include "ui/kit/Theme.h"
#include "ui/screens/workbook/WorkbookWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

EquipmentTab::EquipmentTab(const WorkbookServices& services, QWidget* parent)
    : WorkbookTab(parent), services_(services) {
  setObjectName(u"equipmentTab"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  // Added first so the totals sit at the top of the tab.
  layout->addWidget(createTotals());

  difference_ = new Notice(Tone::Info, {}, this);
  differenceText_ = difference_->addText(QString());
  // The push button and its error line live inside the notice, so they show and hide with it.
  push_ = new QPushButton(u"Cập nhật số dự kiến theo danh sách thiết bị"_s, difference_);
  push_->setAutoDefault(false);
  setStyleRole(push_, "brmRole", u"secondary"_s);
  difference_->body()->addWidget(push_, 0, Qt::AlignLeft);
  pushError_ = new FormError(difference_);
  difference_->body()->addWidget(pushError_);
  connect(push_, &QPushButton::clicked, this,
          [this] { saveAction(services_, pushError_, pushEquipmentToStartupCosts()); });
  layout->addWidget(difference_);

  empty_ = new QLabel(u"Chưa có thiết bị nào."_s, this);
  empty_->setWordWrap(true);
  setStyleRole(empty_, "brmRole", u"muted"_s);
  layout->addWidget(empty_);
  // Sections are built in code-table order; showProject relies on section i matching
  // priorities[i].
  for (const CodeEntry& priority : equipmentPriorities().entries()) {
    Section section;
    section.box = new QWidget(this);
    section.box->setObjectName(u"equipment-section-"_s + priority.code);
    auto* box = new QVBoxLayout(section.box);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(12);
    addHeading(box, section.box, priority.label, HeadingLevel::Group);
    // Cards are keyed by item id. New records get a new card, and known ones are refreshed through
    // showRecord.
    section.cards = std::make_unique<KeyedList<EquipmentCardRecord, EquipmentCard>>(
        box, [](const EquipmentCardRecord& r) { return r.item.id; },
        [this](const EquipmentCardRecord& r) { return new EquipmentCard(services_, r, this); },
        [](EquipmentCard* card, const EquipmentCardRecord& r) { card->showRecord(r); }, 1);
    layout->addWidget(section.box);
    sections_.push_back(std::move(section));
  }
  layout->addWidget(createAddForm());
}

EquipmentTab::~EquipmentTab() = default;

QWidget* EquipmentTab::createTotals() {
  auto* card = new Card(this);
  card->setObjectName(u"equipmentTotals"_s);
  card->body()->setSpacing(8);
  // Created before the heading but added to the layout last, so it appears at the bottom of the
  // card.
  csv_ = new CsvExport(services_, u"Xuất danh sách thiết bị ra CSV"_s, u"thiet-bi.csv"_s,
                       equipmentCsvRows, card);
  addHeading(card->body(), card, u"Tổng chi phí thiết bị"_s, HeadingLevel::Section);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(24);
  grid->setVerticalSpacing(6);
  grid->setColumnStretch(1, 1);
  int row = 0;
  for (const CodeEntry& priority : equipmentPriorities().entries()) {
    grid->addWidget(new QLabel(priority.label, card), row, 0);
    auto* amount = new QLabel(card);
    amount->setWordWrap(true);
    grid->addWidget(amount, row++, 1);
    // One label per priority in table order, matching summary.byPriority by index.
    priorityLines_.append(amount);
  }
  card->body()->addLayout(grid);
  auto* planned = new QHBoxLayout;
  planned->setSpacing(0);
  planned->addWidget(new QLabel(u"Dự kiến mua (trừ “Không cần”): "_s, card));
  planned_ = new QLabel(card);
  setStyleRole(planned_, "brmRole", u"strong"_s);
  planned->addWidget(planned_);
  planned->addStretch(1);
  card->body()->addLayout(planned);
  card->body()->addWidget(csv_);
  return card;
}

QWidget* EquipmentTab::createAddForm() {
  auto* card = new Card(this);
  card->setObjectName(u"equipmentAddForm"_s);
  addHeading(card->body(), card, u"Thêm thiết bị"_s, HeadingLevel::Group);
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  name_ = new InputField(u"Tên thiết bị"_s, u"Ví dụ: Máy xay cà phê"_s, FieldDisplay::Normal, card);
  category_ =
      new ChoiceField({.label = u"Nhóm"_s, .choices = choicesFrom(equipmentCategories())}, card);
  // These defaults match the fallbacks used when the form is submitted without a code.
  category_->setCode(u"COFFEE"_s);
  priority_ = new ChoiceField(
      {.label = u"Mức cần thiết"_s, .choices = choicesFrom(equipmentPriorities())}, card);
  priority_->setCode(u"MUST_HAVE"_s);
  row->addWidget(name_, 2);
  row->addWidget(category_, 1);
  row->addWidget(priority_, 1);
  card->body()->addLayout(row);
  add_ = new QPushButton(u"Thêm thiết bị"_s, card);
  card->body()->addWidget(add_, 0, Qt::AlignLeft);
  addError_ = new FormError(card);
  card->body()->addWidget(addError_);
  enableWhileFilled(add_, name_);
  // The submit callback returns either a message to show without saving or the save future.
  new AddForm(
      add_, {name_}, addError_,
      [this]() -> std::variant<QString, QFuture<void>> {
        const QString name = name_->text().trimmed();
        // The name is trimmed first, so a name of only spaces is rejected with this message.
        if (name.isEmpty()) return u"Nhập tên thiết bị trước khi thêm."_s;
        return services_.save(addEquipment(newId(), name, category_->code().value_or(u"COFFEE"_s),
                                           priority_->code().value_or(u"MUST_HAVE"_s)));
      },
      this);
  return card;
}

void EquipmentTab::showProject(const Project& project) {
  const EquipmentSummary summary = summarizeEquipment(project.equipment);
  // Stops at the shorter of the two lists, so a size mismatch cannot index past either.
  for (qsizetype i = 0; i < summary.byPriority.size() && i < priorityLines_.size(); ++i) {
    const PriorityTotal& total = summary.byPriority[i];
    // Only priced items add to the amount. For example, two unpriced items append " · 2 món chưa
    // có giá".
    QString text = formatVnd(total.knownVnd);
    if (total.unknownCount > 0)
      text += u" · "_s + QString::number(total.unknownCount) + u" món chưa có giá"_s;
    priorityLines_[i]->setText(text);
  }
  planned_->setText(formatVnd(summary.plannedKnownVnd));

  const StartupAmounts differences = startupDifferences(project);
  // The notice shows only when some startup category differs.
  difference_->setVisible(!differences.isEmpty());
  if (!differences.isEmpty()) {
    QStringList parts;
    for (const auto& [category, amount] : differences)
      parts.append(startupCostCategories().label(category) + u" "_s + formatVnd(amount));
    differenceText_->setText(u"Khác với số dự kiến ở Chi phí khởi nghiệp: "_s +
                             parts.join(u"; "_s) + u"."_s);
  }

  empty_->setVisible(project.equipment.isEmpty());
  const QList<CodeEntry>& priorities = equipmentPriorities().entries();
  for (qsizetype i = 0; i < priorities.size(); ++i) {
    QList<EquipmentCardRecord> records;
    for (const Equipment& item : project.equipment) {
      // Each record carries the full supplier list, so a supplier change refreshes every card.
      if (item.priority == priorities[i].code) records.append({item, project.suppliers});
    }
    // Reconciling keeps existing cards for ids still present in this priority.
    sections_[size_t(i)].cards->reconcile(records);
    // A priority with no items hides its whole section, heading included.
    sections_[size_t(i)].box->setVisible(!records.isEmpty());
  }
}

QStringList EquipmentTab::totalTexts() const {
  QStringList out;
  const QList<CodeEntry>& priorities = equipmentPriorities().entries();
  // Each line is paired with the priority label at the same index.
  for (qsizetype i = 0; i < priorityLines_.size(); ++i)
    out.append(priorities[i].label + u": "_s + priorityLines_[i]->text());
  out.append(u"Dự kiến mua (trừ “Không cần”): "_s + planned_->text());
  return out;
}

// An item's section depends on its priority, so all sections are searched. Returns null when no
// card has the id.
EquipmentCard* EquipmentTab::card(const QString& id) const {
  for (const Section& section : sections_) {
    if (EquipmentCard* found = section.cards->row(id)) return found;
  }
  return nullptr;
}

}  // namespace brelmora
