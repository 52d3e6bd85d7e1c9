#include "ui/screens/finance/OperationsTab.h"

#include "domain/Numeric.h"
#include "domain/finance/FinanceModel.h"
#include "domain/finance/FinancePageText.h"
#include "ui/kit/Card.h"
#include "ui/kit/ChoiceButtons.h"
#include "ui/kit/Collapsible.h"
#include "ui/kit/Commit.h"
#include "ui/kit/Notice.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/Theme.h"
#include "ui/screens/finance/FinanceWidgets.h"
#include "ui/screens/finance/FixedCostsCard.h"
#include "ui/shell/Routes.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

std::optional<double> number(const auto& value) {
  return value ? std::optional<double>(double(*value)) : std::nullopt;
}

// The stored value of a per-order field, as the field shows it.
std::optional<double> storedNumber(const Finance& f, const QString& name) {
  if (name == u"ordersPerDay") return f.ordersPerDay;
  if (name == u"operatingDaysPerMonth") return number(f.operatingDaysPerMonth);
  if (name == u"averageTicketVnd") return number(f.averageTicketVnd);
  if (name == u"promotionPercent") return f.promotionPercent;
  if (name == u"salesTaxPercent") return f.salesTaxPercent;
  if (name == u"deliverySharePercent") return f.deliverySharePercent;
  if (name == u"deliveryCommissionPercent") return f.deliveryCommissionPercent;
  if (name == u"paymentFeePercent") return f.paymentFeePercent;
  if (name == u"cogsPerOrderVnd") return number(f.cogsPerOrderVnd);
  if (name == u"packagingPerOrderVnd") return number(f.packagingPerOrderVnd);
  return std::nullopt;
}

}  // namespace

OperationsTab::OperationsTab(const FinanceServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);

  auto* card = new Card(this);
  card->setObjectName(u"perOrderCard"_s);
  card->setAccessibleName(u"Doanh thu và chi phí theo đơn"_s);
  card->body()->setSpacing(10);
  addCardTitle(card->body(), card, u"Doanh thu và chi phí theo đơn"_s, false);
  auto* intro = new QLabel(
      u"Ô để trống là “chưa biết”. Mỗi ô được lưu khi bạn rời khỏi ô hoặc "
      u"nhấn Enter."_s,
      card);
  intro->setWordWrap(true);
  setStyleRole(intro, "brmRole", u"muted"_s);
  card->body()->addWidget(intro);

  addField(card, u"ordersPerDay"_s, u"Số đơn mỗi ngày"_s, u"đơn"_s, true,
           u"Số đơn trung bình bạn kỳ vọng khi quán đã ổn định."_s);
  addField(card, u"operatingDaysPerMonth"_s, u"Số ngày mở cửa mỗi tháng"_s, u"ngày"_s, false);
  addField(card, u"averageTicketVnd"_s, u"Giá trị trung bình mỗi đơn"_s, u"đồng"_s, false,
           u"Tổng tiền khách trả cho một đơn, có thể gồm nhiều món."_s);
  addField(card, u"promotionPercent"_s, u"Khuyến mãi trung bình"_s, u"%"_s, true);
  addField(card, u"salesTaxPercent"_s, u"Thuế/phí tính trên doanh thu"_s, u"%"_s, true);
  QLabel* taxHint = linkedText(
      u"Không tự áp dụng thuế. Nhập tỷ lệ theo hình thức kinh doanh của bạn (nhập 0 nếu chưa áp "
      u"dụng) và kiểm chứng ở mục "_s,
      u"Pháp lý & thuế"_s, projectTabPath(u"legal"_s), u"."_s, *services_.navigator, card);
  taxHint->setObjectName(u"salesTaxHint"_s);
  setStyleRole(taxHint, "brmRole", u"hint"_s);
  card->body()->addWidget(taxHint);

  delivery_ = new Collapsible(u"Bán qua ứng dụng giao hàng, phí thanh toán"_s, false, card);
  addField(delivery_, u"deliverySharePercent"_s, u"Tỷ lệ đơn giao hàng"_s, u"%"_s, true);
  addField(delivery_, u"deliveryCommissionPercent"_s, u"Hoa hồng ứng dụng giao hàng"_s, u"%"_s,
           true, u"Theo hợp đồng với ứng dụng bạn dùng."_s);
  addField(delivery_, u"paymentFeePercent"_s, u"Phí thanh toán thẻ/ví"_s, u"%"_s, true);
  card->body()->addWidget(delivery_);

  source_ = new ChoiceButtons(
      u"Nguyên liệu và bao bì mỗi đơn"_s,
      {{u"MANUAL"_s, u"Tự nhập"_s}, {u"MENU"_s, u"Lấy từ menu đã tính giá vốn"_s}}, card);
  source_->setClearable(false);
  connect(source_, &ChoiceButtons::changed, this, [this](const std::optional<QString>& code) {
    if (!code) return;
    // A choice that was not saved does not stay pressed.
    whenCommitted(services_.save(setVariableCostSource(*code)), this, [this](bool ok) {
      if (!ok) source_->setValue(shownSource_);
    });
  });
  card->body()->addWidget(source_);
  manual_ = new QWidget(card);
  auto* manual = new QVBoxLayout(manual_);
  manual->setContentsMargins(0, 0, 0, 0);
  addField(manual_, u"cogsPerOrderVnd"_s, u"Giá vốn nguyên liệu mỗi đơn"_s, u"đồng"_s, false);
  addField(manual_, u"packagingPerOrderVnd"_s, u"Bao bì mỗi đơn"_s, u"đồng"_s, false,
           u"Ly, nắp, ống hút, túi."_s);
  card->body()->addWidget(manual_);
  menuCosts_ = new Notice(Tone::Info, {}, card);
  menuCostsText_ = menuCosts_->addText(QString());
  card->body()->addWidget(menuCosts_);
  noMenu_ = new Notice(Tone::Warning, {}, card);
  noMenu_->addText(u"Menu chưa có món nào có cả giá bán và công thức hợp lệ."_s);
  QLabel* menuLink = linkedText({}, u"Mở Menu & công thức"_s, paths::str(paths::kMenu),
                                u" để thêm."_s, *services_.navigator, noMenu_);
  menuLink->setObjectName(u"menuLink"_s);
  noMenu_->body()->addWidget(menuLink);
  card->body()->addWidget(noMenu_);
  layout->addWidget(card);

  fixedCosts_ = new FixedCostsCard(services_, this);
  layout->addWidget(fixedCosts_);
}

NumberField* OperationsTab::addField(QWidget* parent, const QString& name, const QString& label,
                                     const QString& unit, bool decimal, const QString& hint) {
  NumberFieldOptions options{.label = label, .unit = unit, .hint = hint, .decimal = decimal};
  if (unit == u"%") options.maximum = 100;
  if (unit == u"đồng") options.maximum = kMaxSafeInteger;
  if (name == u"operatingDaysPerMonth") {
    options.minimum = 1;
    options.maximum = 31;
  }
  auto* field = new NumberField(options, parent);
  field->setObjectName(name);
  field->setCommitAction([this, name](std::optional<double> value) {
    return services_.save(setFinanceNumber(name, value));
  });
  if (auto* fold = qobject_cast<Collapsible*>(parent)) {
    fold->body()->addWidget(field);
  } else if (auto* card = qobject_cast<Card*>(parent)) {
    card->body()->addWidget(field);
  } else {
    parent->layout()->addWidget(field);
  }
  fields_.insert(name, field);
  return field;
}

void OperationsTab::showModel(const Project& project, const FinanceModel& model) {
  const Finance& finance = project.finance;
  for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
    it.value()->setValue(storedNumber(finance, it.key()));

  // Opens when delivery or card payments start to matter; a user's closing is kept otherwise.
  const bool wanted =
      finance.deliverySharePercent.value_or(0) > 0 || finance.paymentFeePercent.value_or(0) > 0;
  if (wanted && !deliveryWanted_) delivery_->setExpanded(true);
  deliveryWanted_ = wanted;

  const bool fromMenu = finance.variableCostSource == u"MENU";
  shownSource_ = finance.variableCostSource;
  source_->setValue(shownSource_);
  manual_->setVisible(!fromMenu);
  menuCosts_->setVisible(fromMenu && model.menuAvailable);
  noMenu_->setVisible(fromMenu && !model.menuAvailable);
  if (fromMenu && model.menuAvailable) menuCostsText_->setText(brelmora::menuCostsText(model));

  fixedCosts_->showModel(project);
}

}  // namespace brelmora
