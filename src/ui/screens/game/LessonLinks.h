#pragma once

class QWidget;

namespace brelmora {

class Navigator;

// "Học thêm trong Học viện" with a link to each of the game's related lessons found in the
// catalogue; null when none of them is there.
QWidget* makeLessonLinks(Navigator& navigator, QWidget* parent);

}  // namespace brelmora
