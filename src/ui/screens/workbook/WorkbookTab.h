#pragma once

#include <QString>
#include <QWidget>

namespace brelmora {

struct Project;
struct WorkbookServices;

// The content of a workbook tab of the project page, shown for each version of the document.
class WorkbookTab : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
  virtual void showProject(const Project& project) = 0;
};

// The content of the tab with this id ("equipment", "suppliers", "staffing", "legal"), or null
// for a tab without content of its own.
WorkbookTab* createWorkbookTab(const QString& tabId, const WorkbookServices& services,
                               QWidget* parent = nullptr);

}  // namespace brelmora
