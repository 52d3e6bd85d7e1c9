#include "domain/project/ProjectJson.h"
#include "storage/ProjectProvider.h"
#include "storage/StorageFixture.h"
#include "support/MemoryPreferences.h"
#include "support/QtPrinters.h"
#include "support/ScreenShots.h"
#include "support/ScriptedMessages.h"
#include "support/ShellHarness.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/Collapsible.h"
#include "ui/kit/FormError.h"
#include "ui/kit/InputField.h"
#include "ui/kit/Notice.h"
#include "ui/kit/NumberField.h"
#include "ui/kit/ShowMoreButton.h"
#include "ui/kit/TextField.h"
#include "ui/screens/menu/AddLineForm.h"
#include "ui/screens/menu/DishesSection.h"
#include "ui/screens/menu/IngredientCard.h"
#include "ui/screens/menu/IngredientLibrary.h"
#include "ui/screens/menu/MenuEngineeringChart.h"
#include "ui/screens/menu/MenuMetricsCard.h"
#include "ui/screens/menu/MenuMetricsModel.h"
#include "ui/screens/menu/MenuPage.h"
#include "ui/screens/menu/MenuScreen.h"
#include "ui/screens/menu/RecipeCard.h"
#include "ui/screens/menu/RecipeEditor.h"
#include "ui/sections/GateItemList.h"
#include "ui/sections/GateItemRow.h"
#include "ui/sections/SectionPage.h"
#include "ui/shell/Shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

using brelmora::testing::ScriptedMessages;

Ingredient ingredient(const QString& id, const QString& name, const QString& category, double size,
                      const QString& unit, std::optional<qint64> price) {
  Ingredient i;
  i.id = id;
  i.name = name;
  i.category = category;
  i.packageSize = size;
  i.packageUnit = unit;
  i.purchasePriceVnd = price;
  return i;
}

Recipe recipe(const QString& id, const QString& name, QList<RecipeLine> lines,
              std::optional<qint64> packaging = std::nullopt) {
  Recipe r;
  r.id = id;
  r.name = name;
  r.category = u"COFFEE"_s;
  r.lines = std::move(lines);
  r.packagingCostVnd = packaging;
  return r;
}

// Chooses an entry with the arrow keys, as a keyboard user would.
void choose(ChoiceField* field, const QString& code) {
  QComboBox* box = field->comboBox();
  const int target = box->findData(code);
  ASSERT_GE(target, 0) << code.toStdString();
  while (box->currentIndex() != target) {
    QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
  }
}

void retype(QLineEdit* edit, const QString& text) {
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  typeText(edit, text);
}

QStringList optionLabels(const ChoiceField* field) {
  QStringList out;
  for (int i = 0; i < field->comboBox()->count(); ++i)
    out.append(field->comboBox()->itemText(i));
  return out;
}

class MenuPageTest : public StorageFixture {
 protected:
  void SetUp() override {
    harness_ =
        std::make_unique<ShellHarness>([this](ScreenRegistry& registry, ScreenContext& context) {
          context.projects = provider_.get();
          registry.add(u"/menu"_s, [this](ScreenContext& c, const RouteMatch&) {
            return new MenuScreen(c, &messages_);
          });
        });
    provider_->start();
    settle();
  }

  void settle() {
    provider_->waitForIdle();
    for (int turn = 0; turn < 3; ++turn)
      QCoreApplication::processEvents();
  }

  Project emptyProject() { return parseProject(document(u"p1"_s, u"Quán Gió"_s)); }

  // Six ingredients (the cups unused) and three dishes.
  Project cafeProject(bool withMix) {
    Project p = emptyProject();
    p.ingredients = {ingredient(u"coffee"_s, u"Cà phê hạt"_s, u"COFFEE"_s, 1, u"kg"_s, 400000),
                     ingredient(u"milk"_s, u"Sữa tươi"_s, u"DAIRY"_s, 1, u"l"_s, 32000),
                     ingredient(u"condensed"_s, u"Sữa đặc"_s, u"DAIRY"_s, 380, u"g"_s, 28000),
                     ingredient(u"ice"_s, u"Đá viên"_s, u"OTHER"_s, 10, u"kg"_s, 50000),
                     ingredient(u"tea"_s, u"Trà đen"_s, u"TEA"_s, 500, u"g"_s, 120000),
                     ingredient(u"cups"_s, u"Ly nhựa"_s, u"PACKAGING"_s, 50, u"pcs"_s, 75000)};
    p.recipes = {
        recipe(u"r1"_s, u"Cà phê sữa"_s,
               {{u"coffee"_s, 18, u"g"_s, 0},
                {u"condensed"_s, 30, u"g"_s, 0},
                {u"ice"_s, 150, u"g"_s, 0}},
               1500),
        recipe(u"r2"_s, u"Bạc xỉu"_s,
               {{u"coffee"_s, 10, u"g"_s, 0},
                {u"milk"_s, 80, u"ml"_s, 5},
                {u"condensed"_s, 25, u"g"_s, 0}}),
        recipe(u"r3"_s, u"Trà sữa"_s, {{u"tea"_s, 8, u"g"_s, 0}, {u"milk"_s, 100, u"ml"_s, 0}})};
    p.menuItems = {{u"m1"_s, u"r1"_s, 29000, withMix ? std::optional<double>(50) : std::nullopt},
                   {u"m2"_s, u"r2"_s, 35000, withMix ? std::optional<double>(30) : std::nullopt},
                   {u"m3"_s, u"r3"_s, 39000, withMix ? std::optional<double>(20) : std::nullopt}};
    return p;
  }

  MenuPage& load(const Project& project) {
    provider_->createProject(project);
    settle();
    harness_->open(u"/menu"_s);
    auto* screen = qobject_cast<MenuScreen*>(harness_->shell().currentScreen());
    EXPECT_NE(screen, nullptr);
    EXPECT_NE(screen->menuPage(), nullptr);
    return *screen->menuPage();
  }

  RecipeEditor* openCard(MenuPage& page, const QString& recipeId) {
    RecipeCard* card = page.dishes()->card(recipeId);
    EXPECT_NE(card, nullptr);
    QTest::mouseClick(card->section()->header(), Qt::LeftButton);
    return card->editor();
  }

  const Project& saved() const { return *provider_->project(); }

  MemoryPreferences prefs_;
  std::unique_ptr<ProjectProvider> provider_ = std::make_unique<ProjectProvider>(store_, prefs_);
  brelmora::testing::ScriptedMessages messages_;
  std::unique_ptr<ShellHarness> harness_;
};

TEST_F(MenuPageTest, AnEmptyProjectSaysWhatIsMissing) {
  MenuPage& page = load(emptyProject());
  EXPECT_TRUE(page.metrics()->emptyLabel()->isVisible());
  EXPECT_EQ(page.metrics()->emptyLabel()->text(),
            u"Cần ít nhất một món đang bán, có giá bán và công thức đủ giá nguyên liệu."_s);
  EXPECT_TRUE(page.dishes()->emptyLabel()->isVisible());
  EXPECT_TRUE(page.library()->emptyLabel()->isVisible());
  EXPECT_EQ(page.dishes()->cardCount(), 0);
  // The page sits in the section frame with the menu tools' preparation items.
  auto* section = harness_->shell().currentScreen()->findChild<SectionPage*>();
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->spec().title, u"Menu & công thức"_s);
  EXPECT_EQ(section->spec().toolPrefixes, QStringList{u"menu."_s});
  EXPECT_TRUE(section->preparationSection()->isVisible());
  harness_->render(u"/menu"_s, u"menu-empty-1360"_s, QSize(1360, 1300));
  harness_->render(u"/menu"_s, u"menu-empty-960"_s, QSize(960, 1400));
}

TEST_F(MenuPageTest, TheIngredientFormRefusesKeepingWhatWasTypedThenAdds) {
  MenuPage& page = load(emptyProject());
  IngredientLibrary* library = page.library();
  struct Attempt {
    QString name;
    QString size;
    QString price;
    QString error;
  };
  const Attempt refused[] = {
      {u"  "_s, u"1"_s, u"32.000"_s, u"Nhập tên nguyên liệu."_s},
      {u"Sữa tươi"_s, {}, u"32.000"_s, u"Quy cách đóng gói phải lớn hơn 0."_s},
      {u"Sữa tươi"_s, u"0"_s, u"32.000"_s, u"Quy cách đóng gói phải lớn hơn 0."_s},
      {u"Sữa tươi"_s, u"một"_s, u"32.000"_s, u"Quy cách đóng gói phải lớn hơn 0."_s},
      {u"Sữa tươi"_s, u"1"_s, u"32k"_s, u"Chỉ nhập số không âm, ví dụ 25.000.000"_s},
  };
  for (const Attempt& a : refused) {
    retype(library->nameField()->lineEdit(), a.name);
    retype(library->sizeField()->lineEdit(), a.size);
    retype(library->priceField()->lineEdit(), a.price);
    QTest::mouseClick(library->addButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(library->error()->text(), a.error);
    EXPECT_TRUE(library->error()->isVisible());
    EXPECT_EQ(library->nameField()->text(), a.name);
    EXPECT_EQ(library->sizeField()->text(), a.size);
    EXPECT_EQ(library->priceField()->text(), a.price);
    EXPECT_TRUE(saved().ingredients.isEmpty());
  }

  choose(library->categoryField(), u"DAIRY"_s);
  choose(library->unitField(), u"l"_s);
  retype(library->sizeField()->lineEdit(), u"1"_s);
  retype(library->priceField()->lineEdit(), u"32.000"_s);
  QTest::mouseClick(library->addButton(), Qt::LeftButton);
  settle();
  EXPECT_FALSE(library->error()->isVisible());
  ASSERT_EQ(saved().ingredients.size(), 1);
  const Ingredient& milk = saved().ingredients.first();
  EXPECT_EQ(milk.name, u"Sữa tươi"_s);
  EXPECT_EQ(milk.category, u"DAIRY"_s);
  EXPECT_EQ(milk.packageUnit, u"l"_s);
  EXPECT_EQ(milk.purchasePriceVnd, 32000);
  // Name, size and price are cleared; category and unit stay for the next one.
  EXPECT_EQ(library->nameField()->text(), QString());
  EXPECT_EQ(library->sizeField()->text(), QString());
  EXPECT_EQ(library->priceField()->text(), QString());
  EXPECT_EQ(library->categoryField()->code(), u"DAIRY"_s);
  EXPECT_EQ(library->unitField()->code(), u"l"_s);

  IngredientCard* card = library->card(milk.id);
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(library->emptyLabel()->isVisible());
  EXPECT_EQ(card->nameLabel()->text(), u"Sữa tươi"_s);
  EXPECT_EQ(card->packageLabel()->text(), u"Quy cách: 1 lít · 32 đ/ml"_s);
  EXPECT_EQ(card->usageLabel()->text(), u"Cập nhật giá: 09/10/2026 · Dùng trong 0 công thức"_s);
  EXPECT_EQ(card->priceField()->labelText(), u"Giá mua 1 lít (đồng)"_s);
  EXPECT_EQ(card->priceField()->text(), u"32.000"_s);
  EXPECT_EQ(card->removeButton()->accessibleName(), u"Xóa Sữa tươi"_s);
}

TEST_F(MenuPageTest, TheDishFormRefusesKeepingWhatWasTypedThenAdds) {
  MenuPage& page = load(emptyProject());
  DishesSection* dishes = page.dishes();
  retype(dishes->priceField()->lineEdit(), u"35.000"_s);
  QTest::mouseClick(dishes->addButton(), Qt::LeftButton);
  EXPECT_EQ(dishes->error()->text(), u"Nhập tên món."_s);
  EXPECT_EQ(dishes->priceField()->text(), u"35.000"_s);

  retype(dishes->nameField()->lineEdit(), u"Bạc xỉu"_s);
  retype(dishes->priceField()->lineEdit(), u"35.0000"_s);
  QTest::mouseClick(dishes->addButton(), Qt::LeftButton);
  settle();
  EXPECT_FALSE(dishes->error()->text().isEmpty());
  EXPECT_EQ(dishes->nameField()->text(), u"Bạc xỉu"_s);
  EXPECT_TRUE(saved().recipes.isEmpty());

  // A name the store refuses (longer than 120 characters) shows the store's own reason.
  const QString longName = QString(121, u'x');
  retype(dishes->nameField()->lineEdit(), longName);
  retype(dishes->priceField()->lineEdit(), u"35.000"_s);
  QTest::mouseClick(dishes->addButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(dishes->error()->text(),
            u"Một số thông tin chưa hợp lệ nên chưa được lưu. Hãy kiểm tra lại các ô đã nhập."_s);
  EXPECT_EQ(dishes->nameField()->text(), longName);
  EXPECT_TRUE(saved().recipes.isEmpty());
  harness_->render(u"/menu"_s, u"menu-dish-refused-960"_s, QSize(960, 1300));
  retype(dishes->nameField()->lineEdit(), u"Bạc xỉu"_s);

  retype(dishes->priceField()->lineEdit(), u"35.000"_s);
  QTest::keyClick(dishes->priceField()->lineEdit(), Qt::Key_Return);
  settle();
  ASSERT_EQ(saved().recipes.size(), 1);
  ASSERT_EQ(saved().menuItems.size(), 1);
  EXPECT_EQ(saved().menuItems.first().sellingPriceVnd, 35000);
  EXPECT_TRUE(dishes->nameField()->text().isEmpty());
  EXPECT_TRUE(dishes->priceField()->text().isEmpty());
  EXPECT_FALSE(dishes->emptyLabel()->isVisible());
  RecipeCard* card = dishes->card(saved().recipes.first().id);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->section()->header()->accessibleName(), u"Bạc xỉu"_s);
  // A dish without lines costs nothing yet.
  EXPECT_EQ(card->section()->summary(), u"35.000 đ · giá vốn 0%"_s);
  EXPECT_FALSE(card->section()->isExpanded());
}

// A second click or Enter while the first save is on its way adds nothing, and the save clears
// only the fields that still hold what was submitted.
TEST_F(MenuPageTest, EachAddFormSavesOnceAndKeepsWhatWasTypedMeanwhile) {
  Project project = cafeProject(false);
  project.recipes.append(recipe(u"r4"_s, u"Sữa nóng"_s, {}));
  MenuPage& page = load(project);

  DishesSection* dishes = page.dishes();
  retype(dishes->nameField()->lineEdit(), u"Bạc xỉu đá"_s);
  retype(dishes->priceField()->lineEdit(), u"35.000"_s);
  QTest::mouseClick(dishes->addButton(), Qt::LeftButton);
  QTest::keyClick(dishes->priceField()->lineEdit(), Qt::Key_Return);
  QTest::mouseClick(dishes->addButton(), Qt::LeftButton);
  retype(dishes->nameField()->lineEdit(), u"Trà đá"_s);
  settle();
  ASSERT_EQ(saved().recipes.size(), 5);
  EXPECT_EQ(saved().recipes[4].name, u"Bạc xỉu đá"_s);
  EXPECT_EQ(dishes->nameField()->text(), u"Trà đá"_s);
  EXPECT_EQ(dishes->priceField()->text(), QString());
  // Once saved, the form takes the next dish.
  retype(dishes->priceField()->lineEdit(), u"20.000"_s);
  QTest::keyClick(dishes->priceField()->lineEdit(), Qt::Key_Return);
  settle();
  ASSERT_EQ(saved().recipes.size(), 6);
  EXPECT_EQ(saved().recipes[5].name, u"Trà đá"_s);
  EXPECT_EQ(dishes->nameField()->text(), QString());

  IngredientLibrary* library = page.library();
  retype(library->nameField()->lineEdit(), u"Bột cacao"_s);
  retype(library->sizeField()->lineEdit(), u"500"_s);
  retype(library->priceField()->lineEdit(), u"90.000"_s);
  QTest::keyClick(library->nameField()->lineEdit(), Qt::Key_Return);
  QTest::mouseClick(library->addButton(), Qt::LeftButton);
  QTest::keyClick(library->sizeField()->lineEdit(), Qt::Key_Return);
  retype(library->priceField()->lineEdit(), u"95.000"_s);
  settle();
  ASSERT_EQ(saved().ingredients.size(), 7);
  EXPECT_EQ(saved().ingredients[6].name, u"Bột cacao"_s);
  EXPECT_EQ(saved().ingredients[6].purchasePriceVnd, 90000);
  EXPECT_EQ(library->nameField()->text(), QString());
  EXPECT_EQ(library->sizeField()->text(), QString());
  EXPECT_EQ(library->priceField()->text(), u"95.000"_s);

  RecipeEditor* editor = openCard(page, u"r4"_s);
  ASSERT_NE(editor, nullptr);
  AddLineForm* form = editor->addLineForm();
  choose(form->ingredientField(), u"milk"_s);
  retype(form->quantityField()->lineEdit(), u"150"_s);
  retype(form->wasteField()->lineEdit(), u"10"_s);
  QTest::mouseClick(form->addButton(), Qt::LeftButton);
  QTest::keyClick(form->wasteField()->lineEdit(), Qt::Key_Return);
  QTest::keyClick(form->quantityField()->lineEdit(), Qt::Key_Return);
  retype(form->quantityField()->lineEdit(), u"200"_s);
  settle();
  ASSERT_EQ(saved().recipes[3].lines.size(), 1);
  EXPECT_EQ(saved().recipes[3].lines[0], (RecipeLine{u"milk"_s, 150, u"ml"_s, 10}));
  EXPECT_EQ(form->quantityField()->text(), u"200"_s);
  EXPECT_EQ(form->wasteField()->text(), QString());
  QTest::keyClick(form->quantityField()->lineEdit(), Qt::Key_Return);
  settle();
  ASSERT_EQ(saved().recipes[3].lines.size(), 2);
  EXPECT_EQ(saved().recipes[3].lines[1], (RecipeLine{u"milk"_s, 200, u"ml"_s, 0}));
}

TEST_F(MenuPageTest, LinesAreAddedThroughTheFormWithItsChecksAndUnitFilter) {
  Project project = cafeProject(false);
  project.recipes.append(recipe(u"r4"_s, u"Sữa nóng"_s, {}));
  MenuPage& page = load(project);
  RecipeEditor* editor = openCard(page, u"r4"_s);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->summaryTexts(), QStringList{u"Chưa có nguyên liệu trong công thức."_s});
  AddLineForm* form = editor->addLineForm();
  EXPECT_FALSE(form->unitField()->isEnabled());
  EXPECT_EQ(optionLabels(form->ingredientField()),
            (QStringList{u"Chọn…"_s, u"Cà phê hạt"_s, u"Đá viên"_s, u"Ly nhựa"_s, u"Sữa đặc"_s,
                         u"Sữa tươi"_s, u"Trà đen"_s}));

  const auto attempt = [&](const QString& quantity, const QString& waste) {
    retype(form->quantityField()->lineEdit(), quantity);
    retype(form->wasteField()->lineEdit(), waste);
    QTest::mouseClick(form->addButton(), Qt::LeftButton);
    settle();
    return form->error()->text();
  };
  EXPECT_EQ(attempt(u"150"_s, {}), u"Chọn nguyên liệu."_s);

  choose(form->ingredientField(), u"coffee"_s);
  EXPECT_TRUE(form->unitField()->isEnabled());
  EXPECT_EQ(optionLabels(form->unitField()), (QStringList{u"g"_s, u"kg"_s}));
  choose(form->ingredientField(), u"milk"_s);
  EXPECT_EQ(optionLabels(form->unitField()), (QStringList{u"ml"_s, u"lít"_s}));
  EXPECT_EQ(form->unitField()->code(), u"ml"_s);

  struct Refusal {
    QString quantity;
    QString waste;
    QString error;
  };
  const Refusal refusals[] = {
      {{}, {}, u"Định lượng phải lớn hơn 0."_s},
      {u"0"_s, {}, u"Định lượng phải lớn hơn 0."_s},
      {u"nhiều"_s, {}, u"Định lượng phải lớn hơn 0."_s},
      {u"150"_s, u"100"_s, u"Hao hụt phải từ 0 đến dưới 100%."_s},
      {u"150"_s, u"mười"_s, u"Hao hụt phải từ 0 đến dưới 100%."_s},
  };
  for (const Refusal& r : refusals) {
    EXPECT_EQ(attempt(r.quantity, r.waste), r.error) << r.quantity.toStdString();
    EXPECT_EQ(form->quantityField()->text(), r.quantity);
    EXPECT_EQ(form->wasteField()->text(), r.waste);
  }
  EXPECT_TRUE(saved().recipes[3].lines.isEmpty());

  EXPECT_EQ(attempt(u"150"_s, u"10"_s), QString());
  ASSERT_EQ(saved().recipes[3].lines.size(), 1);
  EXPECT_EQ(saved().recipes[3].lines[0], (RecipeLine{u"milk"_s, 150, u"ml"_s, 10}));
  EXPECT_TRUE(form->quantityField()->text().isEmpty());
  EXPECT_TRUE(form->wasteField()->text().isEmpty());
  EXPECT_EQ(form->ingredientField()->code(), u"milk"_s);
  EXPECT_EQ(editor->lineTexts(), QStringList{u"Sữa tươi — 150 ml (hao hụt 10%) · 5.333 đ"_s});
  EXPECT_EQ(editor->removeButtons().first()->accessibleName(), u"Bỏ Sữa tươi khỏi công thức"_s);

  // A second line in litres, with the waste left empty.
  choose(form->unitField(), u"l"_s);
  EXPECT_EQ(attempt(u"0,05"_s, {}), QString());
  ASSERT_EQ(saved().recipes[3].lines.size(), 2);
  EXPECT_EQ(saved().recipes[3].lines[1], (RecipeLine{u"milk"_s, 0.05, u"l"_s, 0}));
  EXPECT_EQ(editor->summaryTexts(), (QStringList{u"Tổng chi phí trực tiếp: 6.933 đ"_s,
                                                 u"Nguyên liệu 6.933 đ + bao bì 0 đ"_s}));
}

TEST_F(MenuPageTest, APriceEditUpdatesEveryRecipeCostInPlace) {
  MenuPage& page = load(cafeProject(false));
  RecipeCard* bacXiu = page.dishes()->card(u"r2"_s);
  RecipeCard* traSua = page.dishes()->card(u"r3"_s);
  RecipeCard* caPheSua = page.dishes()->card(u"r1"_s);
  const QString untouched = caPheSua->section()->summary();
  RecipeEditor* editor = openCard(page, u"r3"_s);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->lineTexts(),
            (QStringList{u"Trà đen — 8 g · 1.920 đ"_s, u"Sữa tươi — 100 ml · 3.200 đ"_s}));
  EXPECT_EQ(traSua->section()->summary(), u"39.000 đ · giá vốn 13,1%"_s);
  const QString bacXiuBefore = bacXiu->section()->summary();

  IngredientCard* milk = page.library()->card(u"milk"_s);
  QPointer<NumberField> priceField = milk->priceField();
  retype(priceField->lineEdit(), u"64.000"_s);
  QTest::keyClick(priceField->lineEdit(), Qt::Key_Return);
  settle();

  EXPECT_EQ(saved().ingredients[1].purchasePriceVnd, 64000);
  EXPECT_EQ(saved().ingredients[1].priceUpdatedAt, u"2026-10-09T07:40:48.688Z"_s);
  // Every recipe using the milk shows its new cost; the cards and fields are the same widgets.
  EXPECT_EQ(page.dishes()->card(u"r3"_s), traSua);
  EXPECT_EQ(page.dishes()->card(u"r2"_s), bacXiu);
  EXPECT_EQ(milk->priceField(), priceField.data());
  EXPECT_EQ(traSua->section()->summary(), u"39.000 đ · giá vốn 21,3%"_s);
  EXPECT_NE(bacXiu->section()->summary(), bacXiuBefore);
  EXPECT_EQ(caPheSua->section()->summary(), untouched);
  EXPECT_EQ(editor->lineTexts(),
            (QStringList{u"Trà đen — 8 g · 1.920 đ"_s, u"Sữa tươi — 100 ml · 6.400 đ"_s}));
  EXPECT_EQ(editor->summaryTexts().first(), u"Tổng chi phí trực tiếp: 8.320 đ"_s);
  EXPECT_EQ(milk->packageLabel()->text(), u"Quy cách: 1 lít · 64 đ/ml"_s);
  EXPECT_EQ(milk->usageLabel()->text(), u"Cập nhật giá: 09/10/2026 · Dùng trong 2 công thức"_s);
}

TEST_F(MenuPageTest, ARemovalIsRefusedWhileRecipesUseTheIngredient) {
  MenuPage& page = load(cafeProject(false));
  IngredientLibrary* library = page.library();
  QTest::mouseClick(library->card(u"milk"_s)->removeButton(), Qt::LeftButton);
  settle();
  ASSERT_NE(library->warning(), nullptr);
  EXPECT_EQ(library->warning()->tone(), Tone::Warning);
  EXPECT_EQ(library->warning()->texts(),
            QStringList{u"Không xóa được “Sữa tươi” vì đang dùng trong 2 công thức: Bạc xỉu, "
                        u"Trà sữa."_s});
  EXPECT_EQ(saved().ingredients.size(), 6);
  EXPECT_NE(library->card(u"milk"_s), nullptr);

  QTest::mouseClick(library->card(u"cups"_s)->removeButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(library->warning(), nullptr);
  EXPECT_EQ(saved().ingredients.size(), 5);
  EXPECT_EQ(library->card(u"cups"_s), nullptr);
  EXPECT_EQ(library->cardCount(), 5);
}

TEST_F(MenuPageTest, ADishIsDeletedOnlyAfterTheConfirmation) {
  MenuPage& page = load(cafeProject(false));
  RecipeEditor* editor = openCard(page, u"r2"_s);
  ASSERT_NE(editor, nullptr);
  messages_.answer = false;
  QTest::mouseClick(editor->deleteButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(messages_.questions, QStringList{u"Xóa món “Bạc xỉu” khỏi dự án?"_s});
  EXPECT_EQ(saved().recipes.size(), 3);

  messages_.answer = true;
  QTest::mouseClick(editor->deleteButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(saved().recipes.size(), 2);
  EXPECT_EQ(saved().menuItems.size(), 2);
  EXPECT_EQ(page.dishes()->card(u"r2"_s), nullptr);
  EXPECT_EQ(page.dishes()->cardCount(), 2);
}

TEST_F(MenuPageTest, TheMenuItemFieldsSaveThroughTheRecipesMenuItem) {
  Project project = cafeProject(false);
  project.recipes.append(recipe(u"r4"_s, u"Sữa nóng"_s, {{u"milk"_s, 200, u"ml"_s, 0}}));
  MenuPage& page = load(project);
  RecipeCard* card = page.dishes()->card(u"r4"_s);
  EXPECT_EQ(card->section()->summary(), u"Chưa có giá bán"_s);
  RecipeEditor* editor = openCard(page, u"r4"_s);
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->onMenuBox()->isChecked());  // no menu item yet

  retype(editor->priceField()->lineEdit(), u"25.000"_s);
  QTest::keyClick(editor->priceField()->lineEdit(), Qt::Key_Return);
  settle();
  ASSERT_EQ(saved().menuItems.size(), 4);
  EXPECT_EQ(saved().menuItems[3].recipeId, u"r4"_s);
  EXPECT_EQ(saved().menuItems[3].sellingPriceVnd, 25000);
  EXPECT_TRUE(editor->onMenuBox()->isChecked());
  EXPECT_EQ(card->section()->summary(), u"25.000 đ · giá vốn 25,6%"_s);

  retype(editor->mixField()->lineEdit(), u"101"_s);
  QTest::keyClick(editor->mixField()->lineEdit(), Qt::Key_Return);
  settle();
  EXPECT_TRUE(editor->mixField()->isInvalid());
  EXPECT_FALSE(saved().menuItems[3].mixPercent.has_value());

  editor->onMenuBox()->setFocus();
  QTest::keyClick(editor->onMenuBox(), Qt::Key_Space);
  settle();
  EXPECT_FALSE(saved().menuItems[3].active);

  retype(editor->packagingField()->lineEdit(), u"2.000"_s);
  QTest::keyClick(editor->packagingField()->lineEdit(), Qt::Key_Return);
  settle();
  EXPECT_EQ(saved().recipes[3].packagingCostVnd, 2000);
  EXPECT_EQ(card->section()->summary(), u"25.000 đ · giá vốn 33,6%"_s);
}

TEST_F(MenuPageTest, UncostableLinesShowTheirWarningAndBoRemovesTheLine) {
  Project project = cafeProject(false);
  project.ingredients[3].purchasePriceVnd.reset();  // the ice has no price
  project.recipes[0].lines.append({u"deleted"_s, 5, u"g"_s, 0});
  MenuPage& page = load(project);
  RecipeCard* card = page.dishes()->card(u"r1"_s);
  EXPECT_EQ(card->section()->summary(), u"29.000 đ · chưa đủ dữ liệu giá vốn"_s);
  RecipeEditor* editor = openCard(page, u"r1"_s);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->summaryTexts(),
            (QStringList{u"Đá viên: chưa có giá mua"_s,
                         u"Dòng 4: nguyên liệu đã bị xóa khỏi thư viện"_s}));
  // Without a cost the lines show no amounts.
  EXPECT_EQ(editor->lineTexts().last(), u"Nguyên liệu đã xóa — 5 g"_s);
  ASSERT_EQ(editor->removeButtons().size(), 4);
  EXPECT_EQ(editor->removeButtons().last()->accessibleName(), u"Bỏ dòng khỏi công thức"_s);

  // A double click removes the line once: the second edit finds another line at that place.
  QTest::mouseClick(editor->removeButtons().last(), Qt::LeftButton);
  QTest::mouseClick(editor->removeButtons().last(), Qt::LeftButton);
  settle();
  ASSERT_EQ(saved().recipes[0].lines.size(), 3);
  QTest::mouseClick(editor->removeButtons()[2], Qt::LeftButton);  // the ice
  settle();
  EXPECT_EQ(saved().recipes[0].lines.size(), 2);
  EXPECT_EQ(editor->summaryTexts().first(), u"Tổng chi phí trực tiếp: 10.911 đ"_s);
  EXPECT_EQ(card->section()->summary(), u"29.000 đ · giá vốn 37,6%"_s);
}

TEST_F(MenuPageTest, LongListsGrowAPageAtATime) {
  Project project = emptyProject();
  for (int i = 0; i < 60; ++i) {
    project.ingredients.append(
        ingredient(u"i%1"_s.arg(i), u"Nguyên liệu %1"_s.arg(i), u"OTHER"_s, 1, u"kg"_s, 1000 + i));
  }
  // Dishes build their cards' views a page at a time.
  for (int i = 0; i < 60; ++i) {
    project.recipes.append(
        recipe(u"r%1"_s.arg(i), u"Món %1"_s.arg(i), {{u"i0"_s, 500, u"g"_s, 0}}));
    project.menuItems.append({u"m%1"_s.arg(i), u"r%1"_s.arg(i), 5000, std::nullopt});
  }
  MenuPage& page = load(project);
  DishesSection* dishes = page.dishes();
  EXPECT_EQ(dishes->cardCount(), 50);
  EXPECT_EQ(dishes->card(u"r50"_s), nullptr);
  QTest::mouseClick(dishes->showMoreButton(), Qt::LeftButton);
  EXPECT_EQ(dishes->cardCount(), 60);
  ASSERT_NE(dishes->card(u"r59"_s), nullptr);
  EXPECT_EQ(dishes->card(u"r59"_s)->section()->header()->accessibleName(), u"Món 59"_s);
  EXPECT_EQ(dishes->card(u"r59"_s)->section()->summary(), u"5.000 đ · giá vốn 10%"_s);
  EXPECT_FALSE(dishes->showMoreButton()->isVisible());

  IngredientLibrary* library = page.library();
  EXPECT_EQ(library->cardCount(), 50);
  EXPECT_EQ(library->card(u"i50"_s), nullptr);
  ASSERT_TRUE(library->showMoreButton()->isVisible());
  EXPECT_EQ(library->showMoreButton()->text(), u"Hiện thêm nguyên liệu (đang hiện 50/60)"_s);
  QTest::mouseClick(library->showMoreButton(), Qt::LeftButton);
  EXPECT_EQ(library->cardCount(), 60);
  EXPECT_NE(library->card(u"i59"_s), nullptr);
  EXPECT_FALSE(library->showMoreButton()->isVisible());
}

// The gate items under the page read the same menu analysis as the page, for every version.
TEST_F(MenuPageTest, TheMenuGateItemsFollowEachVersion) {
  load(emptyProject());
  auto* section = harness_->shell().currentScreen()->findChild<SectionPage*>();
  ASSERT_NE(section, nullptr);
  const auto complete = [section](const QString& id) {
    const GateItemRow* row = section->gateItems()->row(id);
    EXPECT_NE(row, nullptr) << id.toStdString();
    return row != nullptr && row->record().item.complete;
  };
  EXPECT_FALSE(complete(u"soft-opening.menu-costing"_s));
  EXPECT_FALSE(complete(u"soft-opening.standard-recipes"_s));

  const Project cafe = cafeProject(false);
  provider_->updateProject([cafe](const Project&) { return cafe; });
  settle();
  EXPECT_TRUE(complete(u"soft-opening.menu-costing"_s));
  EXPECT_TRUE(complete(u"soft-opening.standard-recipes"_s));

  // A line that cannot be costed leaves the recipes unfinished.
  provider_->updateProject(updateRecipe(u"r1"_s, [](const Recipe& r) {
    Recipe next = r;
    next.lines.append({u"deleted"_s, 5, u"g"_s, 0});
    return next;
  }));
  settle();
  EXPECT_TRUE(complete(u"soft-opening.menu-costing"_s));
  EXPECT_FALSE(complete(u"soft-opening.standard-recipes"_s));
}

TEST_F(MenuPageTest, MetricsTableAndChartFollowTheSalesMix) {
  MenuPage& page = load(cafeProject(false));
  MenuMetricsCard* metrics = page.metrics();
  EXPECT_FALSE(metrics->emptyLabel()->isVisible());
  EXPECT_EQ(metrics->noteLabel()->text(),
            u"Chia đều các món vì chưa có đủ tỷ trọng bán. Nhập tỷ trọng bán cho mọi món để phân "
            u"nhóm món."_s);
  EXPECT_EQ(metrics->model()->columnCount(), 5);
  EXPECT_FALSE(metrics->chart()->isVisible());
  EXPECT_TRUE(metrics->legendTexts().isEmpty());
  ASSERT_EQ(metrics->model()->rowCount(), 3);
  EXPECT_EQ(metrics->model()->rows()[0].name, u"Cà phê sữa"_s);
  EXPECT_EQ(metrics->model()->rows()[0].classLabel, u"—"_s);
  harness_->render(u"/menu"_s, u"menu-3-dishes-1360"_s, QSize(1360, 2000));
  harness_->render(u"/menu"_s, u"menu-3-dishes-960"_s, QSize(960, 2300));

  // Entering every dish's share of sales classifies them and shows the chart.
  Project mixed = cafeProject(true);
  provider_->updateProject([mixed](const Project&) { return mixed; });
  settle();
  EXPECT_EQ(metrics->noteLabel()->text(), u"Trung bình theo tỷ trọng bán bạn nhập."_s);
  EXPECT_EQ(metrics->model()->columnCount(), 6);
  EXPECT_EQ(metrics->model()->headerData(5, Qt::Horizontal, Qt::DisplayRole), u"Nhóm"_s);
  EXPECT_TRUE(metrics->chart()->isVisible());
  EXPECT_EQ(metrics->chart()->engineering().points.size(), 3);
  const QModelIndex firstClass = metrics->model()->index(0, 5);
  EXPECT_EQ(metrics->model()->data(firstClass, Qt::DisplayRole), u"Bán chạy, lãi thấp"_s);
  EXPECT_EQ(metrics->model()->data(firstClass, Qt::ToolTipRole),
            u"Xem lại định lượng, giá vốn hoặc giá bán."_s);
  EXPECT_EQ(metrics->legendTexts().size(), 4);
  EXPECT_EQ(metrics->legendTexts().first(),
            u"Bán chạy, lãi tốt: Giữ chất lượng và vị trí nổi bật trên menu."_s);
  harness_->render(u"/menu"_s, u"menu-mix-1360"_s, QSize(1360, 2000));
  harness_->render(u"/menu"_s, u"menu-mix-960"_s, QSize(960, 2300));
  saveScreenShot(*metrics, u"menu-mix-metrics-card-960"_s);
  harness_->render(u"/menu"_s, u"menu-mix-open-card-1360"_s, QSize(1360, 2600));
  saveScreenShot(*metrics, u"menu-mix-metrics-card-1360"_s);
  openCard(page, u"r2"_s);
  harness_->render(u"/menu"_s, u"menu-mix-open-card-1360"_s, QSize(1360, 2600));
  saveScreenShot(*page.dishes(), u"menu-mix-dishes-1360"_s);
  saveScreenShot(*page.library(), u"menu-mix-library-1360"_s);
}

}  // namespace
