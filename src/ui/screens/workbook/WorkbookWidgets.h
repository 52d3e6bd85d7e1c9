#pragma once

#include "domain/workbook/WorkbookCsv.h"
#include "ui/screens/workbook/WorkbookServices.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;
class QLabel;
class QPushButton;

namespace brelmora {

class Card;
class ChoiceField;
class FormError;
class InputField;
class NumberField;
struct ChoiceOption;

// A whole number of the document as a number field shows it, and back.
inline std::optional<double> shownNumber(std::optional<qint64> value) {
  return value ? std::optional<double>(double(*value)) : std::nullopt;
}
inline std::optional<qint64> wholeNumber(std::optional<double> value) {
  return value ? std::optional<qint64>(qint64(*value)) : std::nullopt;
}

// A field whose emptied entry saves `value` shows that value once the save lands (the stored
// document may come back before the field's commit has finished).
void showWhenEmptied(NumberField* field, double value);

// An editor card's two columns of fields.
QGridLayout* addFieldGrid(Card* card);
// An editor card's foot: the message line of its one-click saves (`error`) and the removal
// button on the right.
QPushButton* addCardFooter(Card* card, const QString& removeText, FormError*& error);
// An add form's button is enabled only while its name is filled in.
void enableWhileFilled(QPushButton* button, InputField* name);

// The suppliers by name, as choices of a supplier field.
QList<ChoiceOption> supplierChoices(const QList<Supplier>& suppliers);

// Saves a pick of a choice at once; a failed save shows its message under the field.
void saveChoice(const WorkbookServices& services, ChoiceField* field, ProjectEdit edit);
// Saves a one-click edit (a check box, a removal); a failed save shows its message in `error`.
void saveAction(const WorkbookServices& services, FormError* error, ProjectEdit edit);

// "Xuất CSV" and the outcome of the last export: asks where to save, then writes the rows of
// the current project.
class CsvExport : public QWidget {
  Q_OBJECT

 public:
  using Rows = std::function<CsvRows(const Project&)>;
  CsvExport(const WorkbookServices& services, QString dialogTitle, QString suggestedName, Rows rows,
            QWidget* parent = nullptr);

  QPushButton* button() const { return button_; }
  QLabel* status() const { return status_; }
  // Writes the file at `path` (what the dialog answers); public for tests.
  void exportTo(const QString& path);

 private:
  WorkbookServices services_;
  QString dialogTitle_;
  QString suggestedName_;
  Rows rows_;
  QPushButton* button_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace brelmora
