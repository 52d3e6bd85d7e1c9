/*
 * Looks up a fixed list of lesson slugs in the lesson catalogue and builds a card with one link
 * per lesson found, or returns null when none is found.
 */
#include "ui/screens/game/LessonLinks.h"

#include "ui/kit/Card.h"
#include "ui/kit/Heading.h"
#include "ui/kit/LinkButton.h"
#include "ui/sections/LessonSource.h"
#include "ui/shell/Routes.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

QWidget* makeLessonLinks(Navigator& navigator, QWidget* parent) {
  // The order of this list is the order of the links. A slug that is missing from the catalogue is
  // skipped.
  static const QStringList kSlugs = {u"pha-phin-dung-cach"_s, u"chiet-xuat-espresso-co-ban"_s,
                                     u"danh-sua-co-ban"_s, u"gia-von-cong-thuc"_s,
                                     u"luong-thao-tac-quay-bar"_s};
  const QList<DashboardLesson> catalogue = lessonCatalogue();
  QList<const DashboardLesson*> found;
  for (const QString& slug : kSlugs) {
    for (const DashboardLesson& lesson : catalogue) {
      if (lesson.slug == slug) {
        // These pointers point into the local `catalogue`. They are read only before this function
        // returns, while building the buttons.
        found << &lesson;
        break;
      }
    }
  }
  // With no lesson found, no card is created and the caller gets null.
  if (found.isEmpty()) return nullptr;
  auto* card = new Card(parent);
  card->setObjectName(u"gameLessons"_s);
  addHeading(card->body(), card, u"Học thêm trong Học viện"_s, HeadingLevel::Group);
  for (const DashboardLesson* lesson : found) {
    auto* link =
        new LinkButton(lesson->title, lessonPath(lesson->slug), navigator, LinkStyle::Link, card);
    card->body()->addWidget(link, 0, Qt::AlignLeft);
  }
  return card;
}

}  // namespace brelmora
