#pragma once

#include "ui/shell/ProjectScreen.h"

#include <QList>
#include <QStringList>

#include <optional>

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace brelmora {

// "/site/so-sanh": up to four of the project's sites side by side, each figure worked out the
// same way for every site and tagged with its source. Ranks nothing.
class SiteCompareScreen : public ProjectScreen {
  Q_OBJECT

 public:
  explicit SiteCompareScreen(ScreenContext& context, QWidget* parent = nullptr);

  // The compared sites' ids, in column order.
  QStringList columns() const { return columns_; }
  QList<QCheckBox*> checkBoxes() const { return boxes_; }
  // The table, or null while nothing is selected.
  QWidget* table() const { return table_; }

 protected:
  QWidget* createContent() override;
  void refresh(const Project& project) override;

 private:
  QStringList selection(const Project& project) const;
  void toggle(const QString& siteId);
  void showChoices(const Project& project);
  void showTable(const Project& project);

  // Null until the user changes the selection: then the first four sites are compared.
  std::optional<QStringList> chosen_;
  QStringList columns_;
  QList<QCheckBox*> boxes_;
  QWidget* empty_ = nullptr;
  QWidget* main_ = nullptr;
  QWidget* choices_ = nullptr;
  QVBoxLayout* tableSlot_ = nullptr;
  QWidget* table_ = nullptr;
  QLabel* nothingChosen_ = nullptr;
};

}  // namespace brelmora
