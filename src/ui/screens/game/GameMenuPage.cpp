/*
 * Builds the game's start page: a painted hero with a text panel, a grid of cards for practice and
 * for each shift, a how-to card with the energy-saving choice, and lesson links when there are
 * any. The page holds no game state. Picking a card emits practiceChosen or shiftChosen with the
 * shift id, and changing the energy choice emits energyChosen. showSave applies a save: it locks
 * cards, shows best results and sets the energy choice. Until it runs, every shift card is
 * enabled, locked shifts still show their badge and the best lines are empty.
 */
#include "ui/screens/game/GameMenuPage.h"

#include "game/CupLayers.h"
#include "game/GameCatalog.h"
#include "game/GameText.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Card.h"
#include "ui/kit/CardGrid.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/Heading.h"
#include "ui/kit/Label.h"
#include "ui/kit/Theme.h"
#include "ui/screens/game/GameArt.h"
#include "ui/screens/game/LessonLinks.h"
#include "ui/screens/game/PaintedView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Room the hero keeps at its right for the art.
constexpr int kHeroArtWidth = 250;

// The art at the right of the hero: the first customer waving beside a cà phê muối.
void paintHero(QPainter& p, const QRectF& r) {
  paintBackdrop(p, r, false);
  // The cup's layers are computed once, on the first paint, and reused by later paints.
  static const game::CupLayers cup = game::cupLayers(game::findDrink(u"CA_PHE_MUOI")->steps);
  // This repeats paintBackdrop's counter height so the figure and cup stand on the counter. The
  // art box spans from 260 to 70 units in from the right edge, inside the width the panel row
  // keeps free.
  const double counterTop = r.bottom() - std::min(30.0, r.height() * 0.2);
  const QRectF art(r.right() - kHeroArtWidth - 10, r.top() + 30, kHeroArtWidth - 60,
                   counterTop - r.top() - 30);
  // Look 1 waves from the left 55% of the art box, and the 120-high cup stands on the counter in
  // the remaining 45%.
  paintCustomer(p, QRectF(art.left(), art.top(), art.width() * 0.55, art.height()), 1, true);
  paintCup(p, QRectF(art.left() + art.width() * 0.55, art.bottom() - 120, art.width() * 0.45, 120),
           cup, false);
}

QString keyCap(const QString& key) {
  // Colours come from the theme when the label is built, and the span is HTML, so it only renders
  // inside a rich-text bullet.
  return u"<span style=\"background-color:%1; color:%2; font-weight:700;\">&nbsp;%3&nbsp;</span>"_s
      .arg(themeColor(colors::kBorder).name(), themeColor(colors::kText).name(), key);
}

QLabel* bullet(const QString& text, QWidget* parent, bool rich = false) {
  auto* label = new QLabel(u"•  "_s + text, parent);
  label->setWordWrap(true);
  // Bullets are plain text unless asked otherwise, so their text is not read as markup; only the
  // shortcut bullet passes rich.
  label->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
  return label;
}

}  // namespace

GameMenuPage::GameMenuPage(Navigator& navigator, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);

  auto* hero = new PaintedView(paintHero, QSize(800, 230), this);
  hero->setMinimumHeight(230);
  auto* heroRow = new QHBoxLayout(hero);
  heroRow->setContentsMargins(24, 24, 24, 44);
  auto* panel = new QFrame(hero);
  setStyleRole(panel, "brmRole", u"gameHeroPanel"_s);
  panel->setMaximumWidth(400);
  auto* panelColumn = new QVBoxLayout(panel);
  panelColumn->setContentsMargins(18, 14, 18, 16);
  panelColumn->setSpacing(6);
  panelColumn->addWidget(roleLabel(u"Trò chơi"_s, u"eyebrow"_s, panel));
  QLabel* title = roleLabel(u"Quầy pha chế"_s, u"h1"_s, panel);
  title->setAccessibleName(title->text());
  panelColumn->addWidget(title);
  QLabel* intro = roleLabel(
      u"Nhận order, pha đúng công thức, giao kịp trước khi khách hết kiên "
      "nhẫn. Chơi được bằng cảm ứng hoặc bàn phím."_s,
      u"muted"_s, panel);
  intro->setWordWrap(true);
  panelColumn->addWidget(intro);
  heroRow->addWidget(panel, 1, Qt::AlignLeft | Qt::AlignTop);
  // The spacing equals kHeroArtWidth, which keeps the panel clear of the art that paintHero draws
  // at the right.
  heroRow->addSpacing(kHeroArtWidth);
  column->addWidget(hero);

  addHeading(column, this, u"Chọn cách chơi"_s, HeadingLevel::Section);
  auto* grid = new CardGrid(this);
  practice_ = new LinkCard(u"Học công thức"_s,
                           u"Không tính giờ, có gợi ý từng bước. Luyện 8 món quen thuộc."_s,
                           u"book"_s, grid);
  practice_->setObjectName(u"practice"_s);
  connect(practice_, &LinkCard::clicked, this, &GameMenuPage::practiceChosen);
  grid->addCard(practice_);
  for (const game::ShiftDef& shift : game::shifts()) {
    auto* card = new LinkCard(shift.name, shift.description, u"game"_s, grid);
    card->setObjectName(shift.id);
    QLabel* line = roleLabel(game::shiftCardLine(shift), u"strong"_s, card);
    line->setWordWrap(true);
    card->addDetail(line);
    ShiftCardParts parts;
    // Only shifts with unlockedBy get a lock badge. For the others parts.locked stays null, which
    // showSave checks before using it.
    if (!shift.unlockedBy.isEmpty()) {
      parts.locked = new Badge(game::lockedBadge(shift), Tone::Warning, card);
      card->addDetail(parts.locked, Qt::AlignLeft);
    }
    parts.best = roleLabel({}, u"success"_s, card);
    parts.best->setWordWrap(true);
    card->addDetail(parts.best);
    const QString id = shift.id;
    // The id is copied into the lambda so each card emits its own shift id.
    connect(card, &LinkCard::clicked, this, [this, id] { emit shiftChosen(id); });
    grid->addCard(card);
    shiftCards_.insert(id, card);
    shiftParts_.insert(id, parts);
  }
  column->addWidget(grid);

  auto* howTo = new Card(this);
  addHeading(howTo->body(), howTo, u"Cách chơi"_s, HeadingLevel::Group);
  howTo->body()->addWidget(
      bullet(u"Mỗi món có thứ tự riêng: chọn ly trước, rồi lần lượt các "
             "nguyên liệu. Làm sai thứ tự thì ly hỏng và phải đổ đi."_s,
             howTo));
  howTo->body()->addWidget(
      bullet(u"Khách đứng đầu hàng là người đang được phục vụ. Thanh dưới "
             "mỗi khách là thời gian họ còn chờ được."_s,
             howTo));
  howTo->body()->addWidget(bullet(u"Phím tắt trên máy tính: chữ cái ghi trên từng trạm, "_s +
                                      keyCap(u"G"_s) + u" hoặc "_s + keyCap(u"Enter"_s) +
                                      u" để đưa khách, "_s + keyCap(u"X"_s) + u" để đổ bỏ, "_s +
                                      keyCap(u"H"_s) + u" để tạm dừng."_s,
                                  howTo, true));
  howTo->body()->addWidget(
      bullet(u"Kết thúc ca có bảng doanh thu, nguyên liệu và hao hụt để "
             "thấy mỗi ly làm hỏng tốn bao nhiêu."_s,
             howTo));
  energy_ = new ChoiceField(
      {.label = u"Tiết kiệm năng lượng"_s,
       .hint = u"Tự động: tắt hiệu ứng khi pin còn 30% trở xuống (không sạc) hoặc khi máy đang "
               "giảm chuyển động."_s,
       .choices = {{u"AUTO"_s, u"Tự động"_s}, {u"ON"_s, u"Bật"_s}, {u"OFF"_s, u"Tắt"_s}}},
      howTo);
  connect(energy_, &ChoiceField::chosen, this, [this](const std::optional<QString>& code) {
    // An empty choice counts as AUTO, and any code other than ON or OFF also maps to Auto.
    const QString c = code.value_or(u"AUTO"_s);
    emit energyChosen(c == u"ON"_s    ? game::Energy::On
                      : c == u"OFF"_s ? game::Energy::Off
                                      : game::Energy::Auto);
  });
  howTo->body()->addWidget(energy_);
  QLabel* note = roleLabel(
      u"Kỷ lục và cài đặt chỉ lưu trên thiết bị này. Công thức trong trò "
      "chơi là công thức tham khảo phổ biến; mỗi quán có định lượng riêng."_s,
      u"hint"_s, howTo);
  note->setWordWrap(true);
  howTo->body()->addWidget(note);
  column->addWidget(howTo);

  // Lesson links are added only when makeLessonLinks returns a widget.
  if (QWidget* lessons = makeLessonLinks(navigator, this)) column->addWidget(lessons);
  column->addStretch(1);
}

void GameMenuPage::showSave(const game::GameSave& save) {
  for (const game::ShiftDef& shift : game::shifts()) {
    LinkCard* card = shiftCards_.value(shift.id);
    const ShiftCardParts& parts = shiftParts_[shift.id];
    const bool open = game::isShiftOpen(save, shift.id);
    card->setEnabled(open);
    if (parts.locked) parts.locked->setVisible(!open);
    const auto best = save.best.constFind(shift.id);
    // A best result shows only for an open shift that has a stored entry, so a locked shift hides
    // its record even if the save has one.
    const bool hasBest = open && best != save.best.cend();
    parts.best->setVisible(hasBest);
    if (hasBest) parts.best->setText(game::bestLine(*best));
  }
  // The energy field is set from the save so it matches the stored setting.
  energy_->setCode(game::energyName(save.energy));
}

}  // namespace brelmora
