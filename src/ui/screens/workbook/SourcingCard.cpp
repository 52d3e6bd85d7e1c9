/*
 * Builds the sourcing card: a warning counting ingredients that have no backup supplier, a column
 * header, and one SourcingRow per ingredient held in a keyed list. showProject rebuilds the
 * records from the project's ingredients, each carrying the whole supplier list, and reconciles
 * them into rows keyed by ingredient id. Each row saves a primary or backup choice as a single
 * setIngredientSuppliers edit. That edit also carries the other, unchanged choice, taken from the
 * record the row last showed.
 */
#include "ui/screens/workbook/SourcingCard.h"

#include "domain/project/Project.h"
#include "domain/workbook/Sourcing.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/Heading.h"
#include "ui/kit/Notice.h"
#include "ui/kit/Theme.h"
#include "ui/screens/workbook/WorkbookWidgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Column widths shared by the header and the rows.
constexpr int kNameStretch = 2;
// With kNameStretch, the ingredient, primary and backup columns split spare width in the ratio
// 2:3:3.
constexpr int kChoiceStretch = 3;

QList<ChoiceOption> choicesWithout(const QList<Supplier>& suppliers,
                                   const std::optional<QString>& excluded) {
  // Starts from a choice for every supplier and, when excluded is set, drops the one whose code
  // equals it. For example, suppliers A, B and C with B excluded leave A and C; with no exclusion,
  // the full list is returned.
  QList<ChoiceOption> out = supplierChoices(suppliers);
  if (excluded) out.removeIf([&excluded](const ChoiceOption& c) { return c.code == *excluded; });
  return out;
}

}  // namespace

SourcingRow::SourcingRow(const WorkbookServices& services, const SourcingRecord& record,
                         QWidget* parent)
    : QWidget(parent), services_(services), record_(record) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  name_ = new QLabel(this);
  name_->setWordWrap(true);
  layout->addWidget(name_, kNameStretch, Qt::AlignVCenter);
  // The labels are not drawn (the table header says it) but name the lists for screen readers.
  primary_ = new ChoiceField({.label = u"Nhà cung cấp chính: "_s + record.name,
                              .emptyOption = u"Chưa chọn"_s,
                              .display = FieldDisplay::HiddenLabel},
                             this);
  backup_ = new ChoiceField({.label = u"Nhà cung cấp dự phòng: "_s + record.name,
                             .emptyOption = u"Chưa chọn"_s,
                             .display = FieldDisplay::HiddenLabel},
                            this);
  layout->addWidget(primary_, kChoiceStretch);
  layout->addWidget(backup_, kChoiceStretch);
  connect(primary_, &ChoiceField::chosen, this, [this](const std::optional<QString>& code) {
    // Sends the new primary together with record_.backupId, the backup this row last showed.
    saveChoice(services_, primary_,
               setIngredientSuppliers(record_.ingredientId, code, record_.backupId));
  });
  connect(backup_, &ChoiceField::chosen, this, [this](const std::optional<QString>& code) {
    // Sends the new backup together with record_.primaryId, the primary this row last showed.
    saveChoice(services_, backup_,
               setIngredientSuppliers(record_.ingredientId, record_.primaryId, code));
  });
  showRecord(record);
}

void SourcingRow::showRecord(const SourcingRecord& record) {
  // record_ is replaced first because the chooser lambdas read its ids; an old copy would resend
  // an outdated choice for the other supplier.
  record_ = record;
  name_->setText(record.name);
  // A renamed ingredient: the names follow.
  primary_->comboBox()->setAccessibleName(u"Nhà cung cấp chính: "_s + record.name);
  backup_->comboBox()->setAccessibleName(u"Nhà cung cấp dự phòng: "_s + record.name);
  // Each list omits the supplier chosen in the other, so these lists never offer one supplier for
  // both roles at once.
  primary_->setChoices(choicesWithout(record.suppliers, record.backupId));
  backup_->setChoices(choicesWithout(record.suppliers, record.primaryId));
  // An id that names no supplier shows as "Chưa chọn".
  primary_->setCode(record.primaryId);
  backup_->setCode(record.backupId);
}

SourcingCard::SourcingCard(const WorkbookServices& services, QWidget* parent)
    : Card(parent), services_(services) {
  setObjectName(u"sourcingCard"_s);
  body()->setSpacing(10);
  addHeading(body(), this, u"Nguồn hàng theo nguyên liệu"_s, HeadingLevel::Section);
  warning_ = new Notice(Tone::Warning, {}, this);
  // The notice's text label is kept so that showProject can rewrite the count without rebuilding
  // the notice.
  warningText_ = warning_->addText(QString());
  body()->addWidget(warning_);

  auto* header = new QHBoxLayout;
  header->setSpacing(12);
  const auto column = [this](const QString& text) {
    auto* label = new QLabel(text, this);
    setStyleRole(label, "brmRole", u"fieldLabel"_s);
    return label;
  };
  header->addWidget(column(u"Nguyên liệu"_s), kNameStretch);
  header->addWidget(column(u"Nhà cung cấp chính"_s), kChoiceStretch);
  header->addWidget(column(u"Dự phòng"_s), kChoiceStretch);
  body()->addLayout(header);
  auto* list = new QVBoxLayout;
  list->setSpacing(8);
  body()->addLayout(list);
  // Rows are keyed by ingredient id, and an existing row is updated through showRecord rather than
  // recreated.
  rows_ = std::make_unique<KeyedList<SourcingRecord, SourcingRow>>(
      list, [](const SourcingRecord& r) { return r.ingredientId; },
      [this](const SourcingRecord& r) { return new SourcingRow(services_, r, this); },
      [](SourcingRow* row, const SourcingRecord& r) { row->showRecord(r); });
}

SourcingCard::~SourcingCard() = default;

void SourcingCard::showProject(const Project& project) {
  const int missing = ingredientsWithoutBackup(project);
  // With no ingredient missing a backup, the notice hides; its text is still rewritten below.
  warning_->setVisible(missing > 0);
  warningText_->setText(QString::number(missing) +
                        u" nguyên liệu chưa có nhà cung cấp dự phòng. Khi nhà cung cấp chính hết "
                        u"hàng, quán dễ phải bỏ món."_s);
  QList<SourcingRecord> records;
  for (const Ingredient& ingredient : project.ingredients) {
    // Each record carries the project's full supplier list, so every row can build its own choice
    // lists.
    records.append({ingredient.id, ingredient.name, ingredient.primarySupplierId,
                    ingredient.backupSupplierId, project.suppliers});
  }
  rows_->reconcile(records);
}

}  // namespace brelmora
