#pragma once

#include "ui/kit/KeyedList.h"
#include "ui/kit/ShownProject.h"
#include "ui/sections/LessonRow.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QLabel;
class QVBoxLayout;

namespace brelmora {

class GateItemList;
class MenuAnalysisCache;
struct Project;
struct ScreenContext;

struct SectionSpec {
  QString title;
  QString intro;
  QStringList toolPrefixes;  // gate items whose tool id starts with one of these
  QStringList lessonModules;
  int headingLevel = 1;  // 2 when the page is a tab of the project page
};

// The frame most screens share: header, the page's own content, "Việc cần chuẩn bị" with the
// gate items of the page's tools, and "Bài nên đọc". It follows the current project itself, and
// resets what was typed into the gate items when another project is shown.
class SectionPage : public QWidget {
  Q_OBJECT

 public:
  // A page whose own content shows the menu analysis shares `menu` with it, so that the gate
  // items do not work the analysis out a second time.
  SectionPage(ScreenContext& context, SectionSpec spec, QWidget* parent = nullptr,
              MenuAnalysisCache* menu = nullptr);
  ~SectionPage() override;

  const SectionSpec& spec() const { return spec_; }
  // The page's own content goes here, between the header and the gate items.
  QVBoxLayout* content() const { return content_; }

  GateItemList* gateItems() const { return items_; }
  QWidget* preparationSection() const { return preparation_; }
  QWidget* noProjectNotice() const { return noProject_; }
  QWidget* lessonSection() const { return lessons_; }

  // Reads the current project again (also done on every change of the provider).
  void refresh();

 private:
  void showProject(const std::shared_ptr<const Project>& project);

  ScreenContext& context_;
  SectionSpec spec_;
  MenuAnalysisCache* menu_;
  QVBoxLayout* content_ = nullptr;
  QWidget* preparation_ = nullptr;
  GateItemList* items_ = nullptr;
  QWidget* noProject_ = nullptr;
  QWidget* lessons_ = nullptr;
  std::unique_ptr<KeyedList<LessonRowRecord, LessonRow>> lessonRows_;
  ShownProject shown_;
};

}  // namespace brelmora
