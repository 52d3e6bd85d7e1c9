/*
 * Builds the staffing tab: the payroll card, a heading and list of position editors, the
 * add-position form, and two checklist cards for hiring and training. The constructor builds
 * everything once. showProject pushes the project into the payroll card, reconciles the position
 * cards by id, and updates both checklists' ticks and counts. Each checkbox click saves one edit,
 * made by its checklist's edit function for the box's code. resizeEvent places the checklists side
 * by side or stacked at a fixed width.
 */
#include "ui/screens/workbook/StaffingTab.h"

#include "domain/Id.h"
#include "domain/project/Codes.h"
#include "domain/project/Project.h"
#include "domain/workbook/Workbook.h"
#include "ui/kit/AddForm.h"
#include "ui/kit/Card.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/FormError.h"
#include "ui/kit/Heading.h"
#include "ui/kit/InputField.h"
#include "ui/kit/Theme.h"
#include "ui/screens/workbook/PayrollCard.h"
#include "ui/screens/workbook/WorkbookWidgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

StaffingTab::StaffingTab(const WorkbookServices& services, QWidget* parent)
    : WorkbookTab(parent), services_(services) {
  setObjectName(u"staffingTab"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  payroll_ = new PayrollCard(services_, this);
  layout->addWidget(payroll_);

  addHeading(layout, this, u"Vị trí"_s, HeadingLevel::Group);
  empty_ = new QLabel(u"Chưa có vị trí nào."_s, this);
  empty_->setWordWrap(true);
  setStyleRole(empty_, "brmRole", u"muted"_s);
  layout->addWidget(empty_);
  auto* list = new QVBoxLayout;
  list->setSpacing(12);
  layout->addLayout(list);
  // Cards are keyed by position id, so a known id is updated through showPosition and its editors
  // are reused.
  cards_ = std::make_unique<KeyedList<Position, PositionCard>>(
      list, [](const Position& p) { return p.id; },
      [this](const Position& p) { return new PositionCard(services_, p, this); },
      [](PositionCard* card, const Position& p) { card->showPosition(p); });
  layout->addWidget(createAddForm());

  // Starts side by side; resizeEvent sets the actual direction on every resize.
  checklists_ = new QBoxLayout(QBoxLayout::LeftToRight);
  checklists_->setSpacing(16);
  // createChecklist fills the hiring_ member through its reference parameter, and showChecklist
  // later reads that same struct.
  checklists_->addWidget(createChecklist(hiring_, u"Tuyển dụng"_s, hiringSteps(), setHiringStep), 1,
                         Qt::AlignTop);
  checklists_->addWidget(
      createChecklist(training_, u"Đào tạo"_s, trainingTopics(), setTrainingTopic), 1,
      Qt::AlignTop);
  layout->addLayout(checklists_);
}

StaffingTab::~StaffingTab() = default;

void StaffingTab::resizeEvent(QResizeEvent* event) {
  WorkbookTab::resizeEvent(event);
  // The longest item of either list is about 420 px wide.
  constexpr int kSideBySideWidth = 900;
  // For example, at 900 px or wider the two cards sit side by side, and at 899 px they stack.
  checklists_->setDirection(width() >= kSideBySideWidth ? QBoxLayout::LeftToRight
                                                        : QBoxLayout::TopToBottom);
}

QWidget* StaffingTab::createAddForm() {
  auto* card = new Card(this);
  card->setObjectName(u"positionAddForm"_s);
  addHeading(card->body(), card, u"Thêm vị trí"_s, HeadingLevel::Group);
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  title_ = new InputField(u"Tên vị trí"_s, u"Ví dụ: Pha chế ca sáng"_s, FieldDisplay::Normal, card);
  role_ = new ChoiceField({.label = u"Vai trò"_s, .choices = choicesFrom(staffRoles())}, card);
  // BARISTA is both the preselected role and the fallback when no role code is chosen at add time.
  role_->setCode(u"BARISTA"_s);
  row->addWidget(title_, 2);
  row->addWidget(role_, 1);
  add_ = new QPushButton(u"Thêm vị trí"_s, card);
  row->addWidget(add_, 0, Qt::AlignBottom);
  card->body()->addLayout(row);
  addError_ = new FormError(card);
  card->body()->addWidget(addError_);
  enableWhileFilled(add_, title_);
  new AddForm(
      add_, {title_}, addError_,
      [this]() -> std::variant<QString, QFuture<void>> {
        const QString title = title_->text().trimmed();
        // A title of only whitespace counts as empty because of the trim.
        if (title.isEmpty()) return u"Nhập tên vị trí trước khi thêm."_s;
        // Each add gets a fresh id from newId().
        return services_.save(addPosition(newId(), title, role_->code().value_or(u"BARISTA"_s)));
      },
      this);
  return card;
}

QWidget* StaffingTab::createChecklist(Checklist& list, const QString& name, const CodeList& items,
                                      ProjectEdit (*edit)(const QString&, bool)) {
  auto* card = new Card(this);
  card->body()->setSpacing(8);
  // Its items do not wrap: the width the lists need decides their arrangement (resizeEvent),
  // not the width of the page.
  card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  list.name = name;
  list.title = new QLabel(card);
  list.title->setWordWrap(true);
  setStyleRole(list.title, "brmRole", u"h3"_s);
  card->body()->addWidget(list.title);
  list.error = new FormError(card);
  for (const CodeEntry& item : items.entries()) {
    auto* box = new QCheckBox(item.label, card);
    box->setObjectName(item.code);
    card->body()->addWidget(box);
    list.boxes.insert(item.code, box);
    // The lambda captures the error pointer and a copy of the code, not the loop's item.
    FormError* error = list.error;
    const QString code = item.code;
    connect(box, &QCheckBox::clicked, this,
            [this, error, code, edit](bool on) { saveAction(services_, error, edit(code, on)); });
  }
  card->body()->addWidget(list.error);
  return card;
}

void StaffingTab::showChecklist(Checklist& list, const KeyedMap<bool>& marks, int done) {
  // For example, 2 done out of 5 boxes reads "Tuyển dụng (2/5)".
  list.title->setText(list.name + u" ("_s + QString::number(done) + u"/"_s +
                      QString::number(list.boxes.size()) + u")"_s);
  for (auto it = list.boxes.cbegin(); it != list.boxes.cend(); ++it) {
    // A code absent from marks shows as unchecked, as does a stored false.
    const bool* mark = findKey(marks, it.key());
    it.value()->setChecked(mark != nullptr && *mark);
  }
}

void StaffingTab::showProject(const Project& project) {
  payroll_->showProject(project);
  // The empty label shows only while the project has no positions.
  empty_->setVisible(project.staffing.positions.isEmpty());
  cards_->reconcile(project.staffing.positions);
  // The done count comes from hiringProgress, not from counting the marks here.
  showChecklist(hiring_, project.staffing.hiring, hiringProgress(project.staffing).done);
  showChecklist(training_, project.staffing.training, trainingProgress(project.staffing).done);
}

}  // namespace brelmora
