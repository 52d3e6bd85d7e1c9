#include "ui/sections/SectionPage.h"

#include "domain/gates/SectionContent.h"
#include "domain/menu/MenuAnalysisCache.h"
#include "storage/ProjectProvider.h"
#include "ui/kit/Label.h"
#include "ui/kit/Notice.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TransientInput.h"
#include "ui/sections/GateItemList.h"
#include "ui/sections/LessonSource.h"
#include "ui/shell/Navigator.h"
#include "ui/shell/Routes.h"
#include "ui/shell/ScreenContext.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

QLabel* heading(const QString& text, const QString& role, QWidget* parent) {
  QLabel* label = roleLabel(text, role, parent);
  label->setAccessibleName(text);
  return label;
}

QWidget* section(const QString& title, const QString& accessibleName, QVBoxLayout** body,
                 QWidget* parent) {
  auto* box = new QWidget(parent);
  box->setAccessibleName(accessibleName);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 8, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(heading(title, u"h3"_s, box));
  *body = layout;
  return box;
}

}  // namespace

SectionPage::SectionPage(ScreenContext& context, SectionSpec spec, QWidget* parent,
                         MenuAnalysisCache* menu)
    : QWidget(parent), context_(context), spec_(std::move(spec)), menu_(menu) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(14);
  auto* header = new QVBoxLayout;
  header->setSpacing(6);
  header->addWidget(heading(spec_.title, spec_.headingLevel == 2 ? u"h2"_s : u"h1"_s, this));
  if (!spec_.intro.isEmpty()) {
    header->addWidget(roleLabel(spec_.intro, u"muted"_s, this));
  }
  layout->addLayout(header);

  content_ = new QVBoxLayout;
  content_->setContentsMargins(0, 0, 0, 0);
  content_->setSpacing(14);
  layout->addLayout(content_);

  QVBoxLayout* body = nullptr;
  preparation_ =
      section(u"Việc cần chuẩn bị"_s, u"Việc cần chuẩn bị — "_s + spec_.title, &body, this);
  preparation_->setObjectName(u"preparation"_s);
  items_ = new GateItemList(context_, preparation_);
  body->addWidget(items_);
  layout->addWidget(preparation_);

  auto* notice = new Notice(Tone::Info, {}, this);
  QLabel* text = notice->addText(
      u"<a href=\"%1\">Tạo dự án</a> để theo dõi việc cần chuẩn bị "
      u"cho mục này."_s.arg(paths::str(paths::kStart)));
  text->setTextFormat(Qt::RichText);
  text->setTextInteractionFlags(Qt::TextBrowserInteraction);
  text->setOpenExternalLinks(false);
  Navigator* navigator = context_.navigator;
  connect(text, &QLabel::linkActivated, this,
          [navigator](const QString& target) { navigator->navigate(target); });
  noProject_ = notice;
  noProject_->setObjectName(u"sectionNoProject"_s);
  layout->addWidget(noProject_);

  lessons_ = section(u"Bài nên đọc"_s, u"Bài nên đọc"_s, &body, this);
  lessons_->setObjectName(u"lessons"_s);
  auto* rows = new QVBoxLayout;
  rows->setSpacing(0);
  body->addLayout(rows);
  layout->addWidget(lessons_);
  lessonRows_ = std::make_unique<KeyedList<LessonRowRecord, LessonRow>>(
      rows, [](const LessonRowRecord& record) { return record.lesson.id; },
      [this, navigator](const LessonRowRecord& record) {
        return new LessonRow(*navigator, record, lessons_);
      },
      [](LessonRow* row, const LessonRowRecord& record) { row->setRecord(record); });

  if (context_.projects != nullptr) {
    connect(context_.projects, &ProjectProvider::changed, this, &SectionPage::refresh);
  }
  refresh();
}

SectionPage::~SectionPage() = default;

void SectionPage::refresh() {
  std::shared_ptr<const Project> project;
  if (context_.projects != nullptr &&
      context_.projects->status() == ProjectProvider::Status::Ready) {
    project = context_.projects->projectPtr();
  }
  showProject(project);
}

void SectionPage::showProject(const std::shared_ptr<const Project>& project) {
  if (shown_.switchTo(project.get())) resetTransientInput(preparation_);
  if (project != nullptr) {
    const std::shared_ptr<const AnalysedMenu> menu =
        menu_ != nullptr ? menu_->of(project) : nullptr;
    const QList<EvaluatedGate> gates =
        menu != nullptr ? evaluateAllGates(GateRuleContext(*project, menu->analysis))
                        : evaluateAllGates(*project);
    const QList<EvaluatedItem> items = sectionGateItems(gates, spec_.toolPrefixes);
    items_->setItems(items, *project);
    preparation_->setVisible(!items.isEmpty());
  } else {
    preparation_->setVisible(false);
  }
  noProject_->setVisible(project == nullptr);

  QList<LessonRowRecord> records;
  for (const DashboardLesson& lesson :
       sectionLessons(lessonCatalogue(), spec_.toolPrefixes, spec_.lessonModules)) {
    const bool completed =
        project != nullptr && project->learning.completedLessonIds.contains(lesson.id);
    records.append({lesson, completed});
  }
  lessonRows_->reconcile(records);
  lessons_->setVisible(!records.isEmpty());
}

}  // namespace brelmora
