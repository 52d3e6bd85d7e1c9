#pragma once

#include "domain/menu/MenuEdits.h"
#include "domain/project/SectionRecords.h"

#include <QString>

#include <optional>

// The checks of the menu page's three forms, in the order the user reads the messages.
namespace brelmora {

// A whole amount of đồng as typed in a price field: null when empty.
struct MoneyInput {
  std::optional<qint64> value;
  QString error;  // the parser's message, or the range message for an amount too large
  bool isError() const { return !error.isEmpty(); }
};
MoneyInput parseMoneyInput(const QString& text);

// The add-line form of a recipe. `ingredientId` and `unit` are empty when nothing is chosen.
struct LineDraft {
  QString ingredientId;
  QString quantity;
  QString unit;
  QString waste;
};
struct LineCheck {
  std::optional<RecipeLine> line;
  QString error;  // "Chọn nguyên liệu.", "Định lượng phải lớn hơn 0.", …
};
LineCheck checkRecipeLine(const LineDraft& draft);

// The "Thêm nguyên liệu" form.
struct IngredientDraft {
  QString name;
  QString category;
  QString packageSize;
  QString packageUnit;
  QString price;
};
struct IngredientCheck {
  std::optional<NewIngredient> ingredient;
  QString error;
};
IngredientCheck checkNewIngredient(const IngredientDraft& draft);

// The "Thêm món" form.
struct DishCheck {
  QString name;  // trimmed
  std::optional<qint64> price;
  QString error;
  bool ok() const { return error.isEmpty(); }
};
DishCheck checkNewDish(const QString& name, const QString& price);

}  // namespace brelmora
