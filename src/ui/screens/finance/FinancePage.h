#pragma once

#include "ui/screens/finance/FinanceServices.h"

#include <QWidget>

class QBoxLayout;

namespace brelmora {

class BreakEvenCard;
class OperationsTab;
class PnlCashCard;
class ScenarioTab;
class StartupTab;
class TabStrip;
struct FinanceModel;
struct Project;

// The finance page's own content: the results (break-even, P&L and cash) beside the inputs in
// three tabs; on a narrow window the results come first and the inputs under them.
class FinancePage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSideBySideWidth = 900;

  explicit FinancePage(const FinanceServices& services, QWidget* parent = nullptr);

  // One model per document version, shared by every card.
  void showModel(const Project& project, const FinanceModel& model);

  BreakEvenCard* breakEven() const { return breakEven_; }
  PnlCashCard* pnlCash() const { return pnlCash_; }
  TabStrip* tabs() const { return tabs_; }
  OperationsTab* operations() const { return operations_; }
  StartupTab* startup() const { return startup_; }
  ScenarioTab* scenarios() const { return scenarios_; }
  bool sideBySide() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showTab(const QString& id);

  QBoxLayout* columns_ = nullptr;
  BreakEvenCard* breakEven_ = nullptr;
  PnlCashCard* pnlCash_ = nullptr;
  TabStrip* tabs_ = nullptr;
  OperationsTab* operations_ = nullptr;
  StartupTab* startup_ = nullptr;
  ScenarioTab* scenarios_ = nullptr;
};

}  // namespace brelmora
