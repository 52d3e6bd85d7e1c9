/*
 * Builds the legal workbook page: a fixed warning, then one card per legal topic, each with a
 * heading, an empty-state label and a keyed list of lesson rows. The cards and lists are made once
 * in the constructor from legalTopics(). showProject then only refills them; it ignores the
 * project itself and draws on the lesson catalogue and today's date. Each LegalLessonRow builds
 * its widgets once, and setRecord rewrites their text and visibility, so the list can reuse a row
 * when a lesson's record changes.
 */
#include "ui/screens/workbook/LegalTab.h"

#include "domain/format/Display.h"
#include "domain/workbook/LegalTopics.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Card.h"
#include "ui/kit/Heading.h"
#include "ui/kit/Notice.h"
#include "ui/kit/TextLink.h"
#include "ui/kit/Theme.h"
#include "ui/sections/LessonSource.h"
#include "ui/shell/Routes.h"
#include "ui/shell/ScreenContext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

LegalLessonRow::LegalLessonRow(Navigator& navigator, const LegalLessonRecord& record,
                               QWidget* parent)
    : QFrame(parent) {
  setStyleRole(this, "brmRole", u"lessonRow"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 4, 0, 4);
  layout->setSpacing(4);
  title_ = new TextLink(record.lesson.title, lessonPath(record.lesson.slug), navigator, this);
  layout->addWidget(title_);
  summary_ = new QLabel(this);
  summary_->setWordWrap(true);
  setStyleRole(summary_, "brmRole", u"muted"_s);
  layout->addWidget(summary_);
  auto* badges = new QHBoxLayout;
  badges->setSpacing(8);
  // The review badge starts blank with no tone; setRecord supplies its text.
  reviewed_ = new Badge(QString(), std::nullopt, this);
  stale_ = new Badge(u"Cần rà soát lại"_s, Tone::Warning, this);
  badges->addWidget(reviewed_);
  badges->addWidget(stale_);
  badges->addStretch(1);
  layout->addLayout(badges);
  // The constructor and later updates fill the summary and badges through the same setRecord path.
  setRecord(record);
}

void LegalLessonRow::setRecord(const LegalLessonRecord& record) {
  summary_->setText(record.lesson.summary);
  // A lesson without a summary hides the label instead of showing empty text.
  summary_->setVisible(!record.lesson.summary.isEmpty());
  reviewed_->setText(u"Rà soát "_s + formatDate(record.lesson.lastReviewedAt));
  stale_->setVisible(record.stale);
}

LegalTab::LegalTab(const WorkbookServices& services, QWidget* parent)
    : WorkbookTab(parent), services_(services) {
  setObjectName(u"legalTab"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  warning_ = new Notice(Tone::Warning, {}, this);
  warning_->addText(
      u"Các bài trong mục này giúp bạn biết cần hỏi gì và tìm ở đâu. Quy định thay đổi thường "
      u"xuyên: hãy kiểm chứng với văn bản hiện hành hoặc cơ quan có thẩm quyền trước khi thực "
      u"hiện, và nhờ người có chuyên môn khi cần."_s);
  layout->addWidget(warning_);
  for (const LegalTopic& legal : legalTopics()) {
    auto* card = new Card(this);
    // Each card's object name carries its topic code after the "legal-" prefix.
    card->setObjectName(u"legal-"_s + legal.code);
    card->body()->setSpacing(8);
    addHeading(card->body(), card, legal.title, HeadingLevel::Group, legal.question);
    Topic topic;
    topic.empty = new QLabel(u"Chưa có bài cho chủ đề này."_s, card);
    topic.empty->setWordWrap(true);
    card->body()->addWidget(topic.empty);
    auto* list = new QVBoxLayout;
    list->setSpacing(6);
    card->body()->addLayout(list);
    // The row factory captures this reference and the card, so the navigator object must outlive
    // every row the list creates.
    Navigator& navigator = *services_.navigator;
    // Held by shared_ptr so that Topic stays copyable: topics_ stores it by value, and emptyLabel
    // reads it through QHash::value, which returns a copy.
    topic.rows = std::make_shared<KeyedList<LegalLessonRecord, LegalLessonRow>>(
        list, [](const LegalLessonRecord& r) { return r.lesson.id; },
        [&navigator, card](const LegalLessonRecord& r) {
          return new LegalLessonRow(navigator, r, card);
        },
        [](LegalLessonRow* row, const LegalLessonRecord& r) { row->setRecord(r); });
    // Keyed by topic code; showProject and lessonRow look topics up with the same code.
    topics_.insert(legal.code, topic);
    layout->addWidget(card);
  }
}

LegalTab::~LegalTab() = default;

void LegalTab::showProject(const Project&) {
  // The catalogue is read once per call and then filtered per topic, so a topic with no lessons
  // gets an empty record list.
  const QList<DashboardLesson> lessons = lessonCatalogue();
  const QDate today = services_.context->today();
  for (const LegalTopic& legal : legalTopics()) {
    QList<LegalLessonRecord> records;
    for (const DashboardLesson& lesson : legalLessonsOf(lessons, legal.code))
      records.append({lesson, isReviewStale(lesson, today)});
    // operator[] reaches the Topic that the constructor inserted for this code. It is read through
    // a const reference because only the pointed-to list and label change.
    const Topic& topic = topics_[legal.code];
    topic.rows->reconcile(records);
    topic.empty->setVisible(records.isEmpty());
  }
}

LegalLessonRow* LegalTab::lessonRow(const QString& topic, const QString& lessonId) const {
  const auto found = topics_.find(topic);
  // An unknown topic gives nullptr; an unknown lesson id is left to the list's own row lookup.
  return found == topics_.end() ? nullptr : found->rows->row(lessonId);
}

}  // namespace brelmora
