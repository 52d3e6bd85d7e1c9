/*
 * Builds the form for starting a project from a shop the founder has or will soon have. It shows a
 * name-and-stage card, a site card and an optional section, then the shared actions from
 * JourneyFormScreen. Every number field is made through addNumber, which registers it in numbers_
 * under its object name. numberTexts, checkAnswers and the error keys from readJourneyBNumbers all
 * use those names. On submit, the base class calls checkAnswers before build. checkAnswers parses
 * the numbers into checked_, and build copies checked_ and adds the text, stage and date answers.
 */
#include "ui/screens/start/HasShopJourneyScreen.h"

#include "domain/project/Codes.h"
#include "ui/kit/Card.h"
#include "ui/kit/ChoiceButtons.h"
#include "ui/kit/Collapsible.h"
#include "ui/kit/DateField.h"
#include "ui/kit/Label.h"
#include "ui/kit/NumberField.h"
#include "ui/screens/start/JourneyFields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Turns each code in HAS_SHOP_STAGES into a choice labelled with its lifecycle label. The list's
// order is kept.
QList<ChoiceOption> stageOptions() {
  QList<ChoiceOption> out;
  for (const QString& stage : HAS_SHOP_STAGES)
    out.append({stage, lifecycleStages().label(stage)});
  return out;
}

}  // namespace

HasShopJourneyScreen::HasShopJourneyScreen(ScreenContext& context)
    : JourneyFormScreen(context, u"Tôi đã có / sắp có quán"_s, u"Nhập thông tin quán hiện tại"_s,
                        u"Chỉ cần điền những gì bạn đã biết chắc. Ô để trống sẽ được ghi là "
                        u"“chưa biết”, không bị tính bằng 0."_s) {
  setObjectName(u"journeyHasShop"_s);

  auto* first = new Card(this);
  first->body()->setSpacing(20);
  name_ = formTextField(
      "name", {.label = u"Tên quán hoặc dự án"_s, .placeholder = u"Quán cà phê của tôi"_s}, first);
  first->body()->addWidget(name_);
  // stage_ holds one of the HAS_SHOP_STAGES codes, and build reads it back as the stage answer.
  stage_ = new ChoiceButtons(u"Bạn đang ở giai đoạn nào?"_s, stageOptions(), first);
  stage_->setObjectName(u"stage"_s);
  first->body()->addWidget(stage_);
  page()->addWidget(first);

  auto* site = new Card(this);
  QVBoxLayout* siteForm = site->body();
  siteForm->setSpacing(16);
  siteForm->addWidget(roleLabel(u"Mặt bằng"_s, u"h3"_s, site));
  address_ = formTextField("siteAddress",
                           {.label = u"Địa chỉ"_s, .placeholder = u"Số nhà, ngõ, phố"_s}, site);
  siteForm->addWidget(address_);
  area_ = formTextField(
      "area",
      {.label = u"Khu vực"_s, .placeholder = u"Ví dụ: Ba Đình"_s, .suggestions = HANOI_DISTRICTS},
      site);
  siteForm->addWidget(area_);
  // numberTexts looks up each of the seven names passed to addNumber, so each must be registered
  // exactly once somewhere in this constructor.
  siteForm->addWidget(addNumber("rentVnd", u"Tiền thuê mỗi tháng"_s, u"đồng"_s, false, site,
                                u"Ví dụ: 25.000.000"_s));
  siteForm->addWidget(addNumber("depositVnd", u"Tiền đặt cọc"_s, u"đồng"_s, false, site));
  auto* row = new QHBoxLayout;
  row->setSpacing(16);
  row->addWidget(addNumber("floors", u"Số tầng"_s, u"tầng"_s, false, site), 1, Qt::AlignTop);
  // Only frontage and floor area take decimals; rent, deposit, floors, seats and capital are whole
  // numbers.
  row->addWidget(addNumber("frontageM", u"Mặt tiền"_s, u"m"_s, true, site), 1, Qt::AlignTop);
  row->addWidget(addNumber("estimatedSeats", u"Số chỗ ngồi dự kiến"_s, u"chỗ"_s, false, site), 1,
                 Qt::AlignTop);
  siteForm->addLayout(row);
  page()->addWidget(site);

  // The optional section holds floor area, concept, capital and opening date. checkAnswers expands
  // it when one of its numbers is marked.
  more_ = new Collapsible(u"Thêm thông tin (không bắt buộc)"_s, false, this);
  more_->setObjectName(u"moreInfo"_s);
  auto* extra = new Card(more_);
  extra->body()->setSpacing(16);
  extra->body()->addWidget(addNumber("floorAreaM2", u"Diện tích sàn"_s, u"m²"_s, true, extra));
  concept_ = formTextField("concept", {.label = u"Concept quán"_s, .multiLine = true}, extra);
  extra->body()->addWidget(concept_);
  extra->body()->addWidget(addNumber("capitalVnd", u"Tổng vốn dự kiến"_s, u"đồng"_s, false, extra));
  openingDate_ = new DateField(u"Ngày dự kiến khai trương"_s, {}, extra);
  openingDate_->setObjectName(u"targetOpeningDate"_s);
  extra->body()->addWidget(openingDate_);
  more_->body()->addWidget(extra);
  page()->addWidget(more_);

  // Called last so the alert and the buttons sit below every card added above.
  addActions();
}

// Names the field and registers it in numbers_ under the same Latin-1 name. Inserting a repeated
// name would replace the earlier entry in the hash.
NumberField* HasShopJourneyScreen::addNumber(const char* name, const QString& label,
                                             const QString& unit, bool decimal, QWidget* parent,
                                             const QString& hint) {
  auto* field = new NumberField(
      NumberFieldOptions{.label = label, .unit = unit, .hint = hint, .decimal = decimal}, parent);
  field->setObjectName(QString::fromLatin1(name));
  numbers_.insert(QString::fromLatin1(name), field);
  return field;
}

// Returns the raw texts unparsed, so readJourneyBNumbers alone decides what counts as empty or
// invalid.
JourneyBNumberTexts HasShopJourneyScreen::numberTexts() const {
  const auto text = [this](const char* name) {
    return numbers_.value(QString::fromLatin1(name))->text();
  };
  return JourneyBNumberTexts{.rentVnd = text("rentVnd"),
                             .depositVnd = text("depositVnd"),
                             .capitalVnd = text("capitalVnd"),
                             .floors = text("floors"),
                             .estimatedSeats = text("estimatedSeats"),
                             .floorAreaM2 = text("floorAreaM2"),
                             .frontageM = text("frontageM")};
}

// Clears every field error from the previous attempt before parsing again, so only the current
// problems are marked.
bool HasShopJourneyScreen::checkAnswers() {
  for (NumberField* field : std::as_const(numbers_))
    field->clearError();
  // Reset before reading, so values read by an earlier attempt cannot carry into this one.
  checked_ = JourneyBAnswers{};
  const JourneyBNumberCheck check = readJourneyBNumbers(numberTexts(), checked_);
  if (check.ok()) return true;
  // Each error key is a name registered by addNumber. The field gets its own message, and the
  // alert below gives the summary.
  for (const auto& [name, message] : check.errors) {
    NumberField* field = numbers_.value(name);
    field->showError(message);
    // A marked field inside the optional section must not stay hidden.
    if (more_->isAncestorOf(field)) more_->setExpanded(true);
  }
  showAlert(check.alert);
  return false;
}

Project HasShopJourneyScreen::build(const CreationContext& creation) {
  // Starts from checked_, which submit filled by running checkAnswers just before build. The other
  // answers are read straight from the widgets.
  JourneyBAnswers answers = checked_;
  answers.name = name_->text();
  answers.siteAddress = address_->text();
  answers.area = area_->text();
  answers.concept_ = concept_->text();
  // An unset date becomes an empty string.
  answers.targetOpeningDate = openingDate_->value().value_or(QString());
  answers.stage = stage_->value();
  return buildHasShopProject(answers, creation);
}

}  // namespace brelmora
