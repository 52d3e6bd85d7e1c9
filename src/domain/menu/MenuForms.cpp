/*
 * Validates the menu page's typed form fields and turns them into records or a single Vietnamese
 * message. parseMoneyInput is the shared price parser, reused by the ingredient and dish checks.
 * Each check returns at its first failing field, so only one message shows at a time. An empty
 * optional field becomes an unset value rather than an error.
 */
#include "domain/menu/MenuForms.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"
#include "domain/format/NumberInput.h"

#include <cmath>

namespace brelmora {

using namespace Qt::StringLiterals;

MoneyInput parseMoneyInput(const QString& text) {
  const NumberInput input = parseNumberInput(text, false);
  if (input.isError()) return {std::nullopt, input.error};
  // An empty field gives neither a value nor an error, so the price stays unset.
  if (!input.value) return {};
  // Amounts are stored as exact whole numbers; a longer digit run cannot be kept exactly.
  if (!isSafeInteger(*input.value)) {
    return {std::nullopt, u"Nhập số từ 0 đến "_s + formatNumber(kMaxSafeInteger) + u'.'};
  }
  return {qint64(*input.value), {}};
}

LineCheck checkRecipeLine(const LineDraft& draft) {
  if (draft.ingredientId.isEmpty()) return {std::nullopt, u"Chọn nguyên liệu."_s};
  const NumberInput quantity = parseNumberInput(draft.quantity, true);
  // The negated comparison also rejects NaN, which fails every comparison, and the isfinite test
  // rejects infinity.
  if (quantity.isError() || !quantity.value || !(*quantity.value > 0) ||
      !std::isfinite(*quantity.value)) {
    return {std::nullopt, u"Định lượng phải lớn hơn 0."_s};
  }
  const NumberInput waste = parseNumberInput(draft.waste, true);
  // An empty waste field counts as 0, both here and in the built line. For example, 99.5 passes
  // and 100 is refused.
  if (waste.isError() || waste.value.value_or(0) >= 100) {
    return {std::nullopt, u"Hao hụt phải từ 0 đến dưới 100%."_s};
  }
  // The unit is checked after the numbers, so a draft with a bad quantity and no unit reports the
  // quantity first.
  if (draft.unit.isEmpty()) return {std::nullopt, u"Chọn đơn vị."_s};
  return {RecipeLine{draft.ingredientId, *quantity.value, draft.unit, waste.value.value_or(0)}, {}};
}

IngredientCheck checkNewIngredient(const IngredientDraft& draft) {
  const QString name = draft.name.trimmed();
  if (name.isEmpty()) return {std::nullopt, u"Nhập tên nguyên liệu."_s};
  const NumberInput size = parseNumberInput(draft.packageSize, true);
  if (size.isError() || !size.value || !(*size.value > 0) || !std::isfinite(*size.value)) {
    return {std::nullopt, u"Quy cách đóng gói phải lớn hơn 0."_s};
  }
  const MoneyInput price = parseMoneyInput(draft.price);
  // An empty price passes with the price unset; only a parse or range error stops the form.
  if (price.isError()) return {std::nullopt, price.error};
  return {NewIngredient{name, draft.category, *size.value, draft.packageUnit, price.value}, {}};
}

DishCheck checkNewDish(const QString& name, const QString& price) {
  DishCheck check;
  check.name = name.trimmed();
  if (check.name.isEmpty()) {
    check.error = u"Nhập tên món."_s;
    return check;
  }
  // Past the name check, price and error both come from parseMoneyInput. ok() is then false only
  // on a price error, and an empty price gives ok with no price.
  const MoneyInput money = parseMoneyInput(price);
  check.price = money.value;
  check.error = money.error;
  return check;
}

}  // namespace brelmora
