#include "ui/screens/menu/RecipeEditor.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"
#include "domain/menu/MenuDisplay.h"
#include "domain/project/Codes.h"
#include "host/MessageService.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/Commit.h"
#include "ui/kit/FieldFrame.h"
#include "ui/kit/Heading.h"
#include "ui/kit/Notice.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/TextField.h"
#include "ui/kit/Theme.h"
#include "ui/screens/menu/AddLineForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

std::optional<qint64> money(std::optional<double> value) {
  // The fields accept whole numbers up to kMaxSafeInteger only, so the conversion is exact.
  return value ? std::optional<qint64>(qint64(*value)) : std::nullopt;
}

std::optional<double> amount(std::optional<qint64> value) {
  return value ? std::optional<double>(double(*value)) : std::nullopt;
}

}  // namespace

RecipeEditor::RecipeEditor(const MenuServices& services, const RecipeView& view, QWidget* parent)
    : QWidget(parent), services_(services), view_(view) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 4, 0, 0);
  layout->setSpacing(12);
  const QString id = view_.recipe.id;

  auto* top = new QGridLayout;
  top->setHorizontalSpacing(16);
  top->setVerticalSpacing(10);
  name_ = new TextField({.label = u"Tên món"_s, .required = true}, this);
  name_->setCommitAction([this, id](std::optional<QString> name) {
    if (!name || *name == view_.recipe.name) return commitSucceeded();
    RecipeChanges changes;
    changes.name = *name;
    return services_.save(updateRecipe(id, changes));
  });
  category_ =
      new ChoiceField({.label = u"Nhóm món"_s, .choices = choicesFrom(recipeCategories())}, this);
  connect(category_, &ChoiceField::chosen, this, [this, id](const std::optional<QString>& code) {
    if (!code) return;
    RecipeChanges changes;
    changes.category = *code;
    whenCommitted(services_.save(updateRecipe(id, changes)), this, [this](bool ok) {
      if (!ok) category_->setCode(view_.recipe.category);
    });
  });
  price_ = new NumberField({.label = u"Giá bán"_s,
                            .unit = u"đồng"_s,
                            .hint = u"Giá niêm yết trên menu."_s,
                            .maximum = kMaxSafeInteger},
                           this);
  price_->setCommitAction([this, id](std::optional<double> value) {
    MenuItemChanges changes;
    changes.sellingPriceVnd = money(value);
    return services_.save(upsertMenuItem(id, changes));
  });
  mix_ = new NumberField(
      {.label = u"Tỷ trọng bán dự kiến"_s,
       .unit = u"% số món bán ra"_s,
       .hint = u"Không bắt buộc. Dùng để tính giá vốn trung bình theo cơ cấu bán."_s,
       .decimal = true,
       .maximum = 100},
      this);
  mix_->setCommitAction([this, id](std::optional<double> value) {
    MenuItemChanges changes;
    changes.mixPercent = value;
    return services_.save(upsertMenuItem(id, changes));
  });
  onMenu_ = new QCheckBox(u"Đang có trên menu"_s, this);
  connect(onMenu_, &QCheckBox::clicked, this, [this, id](bool checked) {
    MenuItemChanges changes;
    changes.active = checked;
    whenCommitted(services_.save(upsertMenuItem(id, changes)), this, [this](bool ok) {
      if (!ok) onMenu_->setChecked(view_.item && view_.item->active);
    });
  });
  top->addWidget(name_, 0, 0);
  top->addWidget(category_, 0, 1);
  top->addWidget(price_, 1, 0);
  top->addWidget(mix_, 1, 1);
  top->addWidget(onMenu_, 2, 0, 1, 2);
  top->setColumnStretch(0, 1);
  top->setColumnStretch(1, 1);
  layout->addLayout(top);

  addHeading(layout, this, u"Nguyên liệu cho một phần"_s, HeadingLevel::Group);
  lines_ = new QVBoxLayout;
  lines_->setSpacing(4);
  layout->addLayout(lines_);
  addLine_ = new AddLineForm([this](const RecipeLine& line) { return appendLine(line); }, this);
  layout->addWidget(addLine_);

  auto* extras = new QGridLayout;
  extras->setHorizontalSpacing(16);
  packaging_ =
      new NumberField({.label = u"Bao bì mỗi phần"_s,
                       .unit = u"đồng"_s,
                       .hint = u"Ly, nắp, ống hút… Để trống nếu bán tại chỗ không dùng bao bì."_s,
                       .maximum = kMaxSafeInteger},
                      this);
  packaging_->setCommitAction([this, id](std::optional<double> value) {
    RecipeChanges changes;
    changes.packagingCostVnd = money(value);
    return services_.save(updateRecipe(id, changes));
  });
  prep_ = new NumberField(
      {.label = u"Thời gian pha chế"_s, .unit = u"phút"_s, .decimal = true, .maximum = 120}, this);
  prep_->setCommitAction([this, id](std::optional<double> value) {
    RecipeChanges changes;
    changes.prepMinutes = value;
    return services_.save(updateRecipe(id, changes));
  });
  extras->addWidget(packaging_, 0, 0, Qt::AlignTop);
  extras->addWidget(prep_, 0, 1, Qt::AlignTop);
  extras->setColumnStretch(0, 1);
  extras->setColumnStretch(1, 1);
  layout->addLayout(extras);

  summary_ = new QVBoxLayout;
  summary_->setSpacing(4);
  noLines_ = new QLabel(u"Chưa có nguyên liệu trong công thức."_s, this);
  setStyleRole(noLines_, "brmRole", u"muted"_s);
  total_ = new QLabel(this);
  setStyleRole(total_, "brmRole", u"strong"_s);
  breakdown_ = new QLabel(this);
  breakdown_->setWordWrap(true);
  summary_->addWidget(noLines_);
  summary_->addWidget(total_);
  summary_->addWidget(breakdown_);
  layout->addLayout(summary_);

  delete_ = new QPushButton(u"Xóa món"_s, this);
  setStyleRole(delete_, "brmRole", u"secondary"_s);
  connect(delete_, &QPushButton::clicked, this, &RecipeEditor::confirmDelete);
  layout->addWidget(delete_, 0, Qt::AlignLeft);

  view_ = {};  // so that setView shows everything
  setView(view);
}

void RecipeEditor::setView(const RecipeView& view) {
  const bool first = view_.recipe.id.isEmpty();
  if (!first && view == view_) return;
  view_ = view;
  name_->setValue(view.recipe.name);
  category_->setCode(view.recipe.category);
  price_->setValue(amount(view.item ? view.item->sellingPriceVnd : std::nullopt));
  mix_->setValue(view.item ? view.item->mixPercent : std::nullopt);
  onMenu_->setChecked(view.item && view.item->active);
  packaging_->setValue(amount(view.recipe.packagingCostVnd));
  prep_->setValue(view.recipe.prepMinutes);
  showLines();
  showSummary();
}

void RecipeEditor::setLibrary(const IngredientChoices& library) {
  addLine_->setLibrary(library);
}

void RecipeEditor::showLines() {
  const QList<RecipeLine>& lines = view_.recipe.lines;
  while (rows_.size() > lines.size()) {
    delete rows_.takeLast().row;
  }
  while (rows_.size() < lines.size()) {
    LineRow row{new QWidget(this), nullptr, nullptr, nullptr};
    auto* layout = new QHBoxLayout(row.row);
    layout->setContentsMargins(0, 0, 0, 0);
    row.text = new QLabel(row.row);
    row.text->setWordWrap(true);
    row.cost = new QLabel(row.row);
    row.remove = new QPushButton(u"Bỏ"_s, row.row);
    setStyleRole(row.remove, "brmRole", u"link"_s);
    layout->addWidget(row.text, 1);
    layout->addWidget(row.cost);
    layout->addWidget(row.remove);
    const int index = int(rows_.size());
    connect(row.remove, &QPushButton::clicked, this, [this, index] { removeLine(index); });
    lines_->addWidget(row.row);
    rows_.append(row);
  }
  const bool costed = view_.cost && view_.cost->ok;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const std::optional<QString> name = view_.lineNames.value(i);
    rows_[i].text->setText(recipeLineText(lines[i], name));
    const bool hasCost = costed && i < view_.cost->lines.size();
    rows_[i].cost->setText(hasCost ? formatVnd(view_.cost->lines[i].costVnd) : QString());
    rows_[i].cost->setVisible(hasCost);
    rows_[i].remove->setAccessibleName(u"Bỏ "_s + name.value_or(u"dòng"_s) + u" khỏi công thức"_s);
  }
}

void RecipeEditor::showSummary() {
  delete errors_;
  errors_ = nullptr;
  const bool empty = view_.recipe.lines.isEmpty();
  const bool ok = !empty && view_.cost && view_.cost->ok;
  noLines_->setVisible(empty);
  total_->setVisible(ok);
  breakdown_->setVisible(ok);
  if (ok) {
    total_->setText(u"Tổng chi phí trực tiếp: "_s + formatVnd(view_.cost->totalDirectCostVnd));
    breakdown_->setText(costBreakdownText(*view_.cost));
  } else if (!empty && view_.cost) {
    errors_ = new Notice(Tone::Warning, {}, this);
    for (const QString& text : lineErrorTexts(*view_.cost, view_.lineNames))
      errors_->addText(text);
    summary_->addWidget(errors_);
  }
}

void RecipeEditor::removeLine(int index) {
  if (index >= view_.recipe.lines.size()) return;
  const RecipeLine shown = view_.recipe.lines[index];
  // Lines have no id: remove the one at this position only while it is still the line shown.
  services_.save(updateRecipe(view_.recipe.id, [index, shown](const Recipe& recipe) {
    Recipe next = recipe;
    if (index < next.lines.size() && next.lines[index] == shown) next.lines.removeAt(index);
    return next;
  }));
}

QFuture<void> RecipeEditor::appendLine(const RecipeLine& line) {
  return services_.save(updateRecipe(view_.recipe.id, [line](const Recipe& r) {
    Recipe next = r;
    next.lines.append(line);
    return next;
  }));
}

void RecipeEditor::confirmDelete() {
  if (services_.messages == nullptr) return;
  const QString id = view_.recipe.id;
  const MenuServices services = services_;
  services_.messages->confirm(u"Xóa món"_s, u"Xóa món “"_s + view_.recipe.name + u"” khỏi dự án?"_s,
                              [services, id](bool yes) {
                                if (yes) services.save(removeDish(id));
                              });
}

QStringList RecipeEditor::lineTexts() const {
  QStringList out;
  for (const LineRow& row : rows_)
    out.append(row.cost->isVisibleTo(this) ? row.text->text() + u" · "_s + row.cost->text()
                                           : row.text->text());
  return out;
}

QList<QPushButton*> RecipeEditor::removeButtons() const {
  QList<QPushButton*> out;
  for (const LineRow& row : rows_)
    out.append(row.remove);
  return out;
}

QStringList RecipeEditor::summaryTexts() const {
  if (noLines_->isVisibleTo(this)) return {noLines_->text()};
  if (errors_ != nullptr) return errors_->texts();
  return {total_->text(), breakdown_->text()};
}

}  // namespace brelmora
