#include "ui/screens/workbook/WorkbookTab.h"

#include "ui/screens/workbook/EquipmentTab.h"
#include "ui/screens/workbook/LegalTab.h"
#include "ui/screens/workbook/StaffingTab.h"
#include "ui/screens/workbook/SuppliersTab.h"

namespace brelmora {

WorkbookTab* createWorkbookTab(const QString& tabId, const WorkbookServices& services,
                               QWidget* parent) {
  if (tabId == u"equipment") return new EquipmentTab(services, parent);
  if (tabId == u"suppliers") return new SuppliersTab(services, parent);
  if (tabId == u"staffing") return new StaffingTab(services, parent);
  if (tabId == u"legal") return new LegalTab(services, parent);
  return nullptr;
}

}  // namespace brelmora
