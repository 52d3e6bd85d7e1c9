/*
 * Builds the form for starting a project from an idea alone. A single card asks for name,
 * preferred area, budget range, model, target customer, site status and first goal, followed by
 * the shared actions. There is no checkAnswers override, so the base default lets every submit go
 * straight to build. build reads each widget into JourneyAAnswers and passes them with the
 * creation context to buildNoShopProject. Blank answers are passed on as read, without
 * substitution.
 */
#include "ui/screens/start/NoShopJourneyScreen.h"

#include "domain/project/Codes.h"
#include "ui/kit/Card.h"
#include "ui/kit/ChoiceButtons.h"
#include "ui/kit/ChoiceField.h"
#include "ui/screens/start/JourneyFields.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

NoShopJourneyScreen::NoShopJourneyScreen(ScreenContext& context)
    : JourneyFormScreen(context, u"Tôi chưa có quán"_s, u"Bắt đầu dự án quán của bạn"_s,
                        u"Trả lời những gì bạn đã biết. Câu nào chưa chắc, cứ để trống — bạn có "
                        u"thể bổ sung sau."_s) {
  setObjectName(u"journeyNoShop"_s);
  auto* card = new Card(this);
  QVBoxLayout* form = card->body();
  form->setSpacing(20);

  name_ = formTextField("name", {.label = u"Tên dự án"_s, .placeholder = u"Quán cà phê của tôi"_s},
                        card);
  form->addWidget(name_);
  // The district suggestions only help typing; any text is kept as the area answer.
  area_ = formTextField("areaPreference",
                        {.label = u"Khu vực mong muốn ở Hà Nội"_s,
                         .placeholder = u"Ví dụ: Cầu Giấy"_s,
                         .suggestions = HANOI_DISTRICTS},
                        card);
  form->addWidget(area_);
  // The budget choices are the codes of budgetRanges, and value() returns the chosen code.
  budget_ =
      new ChoiceButtons(u"Ngân sách bạn có thể dành cho quán"_s, choicesFrom(budgetRanges()), card);
  budget_->setObjectName(u"budgetRange"_s);
  form->addWidget(budget_);
  // The empty option lets the founder leave the model unanswered. build reads code() rather than a
  // label.
  model_ = new ChoiceField({.label = u"Mô hình bạn đang nghĩ tới"_s,
                            .choices = choicesFrom(preferredModels()),
                            .emptyOption = u"Chưa chọn"_s},
                           card);
  model_->setObjectName(u"preferredModel"_s);
  form->addWidget(model_);
  customer_ = formTextField("targetCustomer",
                            {.label = u"Khách hàng chính bạn muốn phục vụ"_s,
                             .hint = u"Ví dụ: nhân viên văn phòng mua mang đi buổi sáng."_s,
                             .multiLine = true},
                            card);
  form->addWidget(customer_);
  // The three site-status codes are written inline here, unlike budget and model, which come from
  // code tables.
  siteStatus_ = new ChoiceButtons(u"Bạn đã có mặt bằng chưa?"_s,
                                  {{u"NONE"_s, u"Chưa, mới có ý tưởng"_s},
                                   {u"LOOKING"_s, u"Đang đi tìm mặt bằng"_s},
                                   {u"CANDIDATE"_s, u"Đã có mặt bằng đang cân nhắc"_s}},
                                  card);
  siteStatus_->setObjectName(u"siteStatus"_s);
  form->addWidget(siteStatus_);
  goal_ = formTextField("currentGoal",
                        {.label = u"Điều bạn muốn làm rõ trước tiên"_s,
                         .placeholder = u"Ví dụ: cần bao nhiêu vốn là đủ"_s},
                        card);
  form->addWidget(goal_);
  page()->addWidget(card);
  // Called last so the alert and buttons follow the card.
  addActions();
}

// Reads every widget at submit time; nothing is cached between edits.
Project NoShopJourneyScreen::build(const CreationContext& creation) {
  JourneyAAnswers answers;
  answers.name = name_->text();
  answers.areaPreference = area_->text();
  answers.budgetRange = budget_->value();
  answers.preferredModel = model_->code();
  answers.targetCustomer = customer_->text();
  answers.siteStatus = siteStatus_->value();
  answers.currentGoal = goal_->text();
  return buildNoShopProject(answers, creation);
}

}  // namespace brelmora
