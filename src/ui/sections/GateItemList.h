#pragma once

#include "domain/gates/GateEvaluation.h"
#include "ui/kit/KeyedList.h"
#include "ui/sections/GateItemRow.h"

#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace brelmora {

struct Project;
struct ScreenContext;

// The rows of a list of evaluated gate items. Rows are kept by item id between refreshes, so an
// open "Cập nhật" section and a half-typed note survive a save elsewhere.
class GateItemList : public QWidget {
  Q_OBJECT

 public:
  explicit GateItemList(ScreenContext& context, QWidget* parent = nullptr);
  ~GateItemList() override;

  void setItems(const QList<EvaluatedItem>& items, const Project& project);

  GateItemRow* row(const QString& itemId) const { return rows_->row(itemId); }
  qsizetype size() const { return rows_->size(); }

 private:
  ScreenContext& context_;
  QVBoxLayout* layout_;
  std::unique_ptr<KeyedList<GateItemRecord, GateItemRow>> rows_;
};

}  // namespace brelmora
