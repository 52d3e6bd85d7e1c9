/*
 * Holds the game's fixed tables of stations, drinks and shifts as function-local statics, built on
 * first use, and looks entries up by code or id. A drink lists station codes as its steps, and the
 * first step picks a cup. A shift offers drinks by id and names the shift whose result unlocks it.
 * The find functions scan the tables in order and return pointers into the statics, which stay
 * valid for the rest of the program.
 */
#include "game/GameCatalog.h"

using namespace Qt::StringLiterals;

namespace brelmora::game {

const QList<Station>& stations() {
  using V = Vessel;
  using K = LayerKind;
  // Fields run code, label, key, cost in đồng, cup picked, colour, layer height and layer kind.
  // The two cup stations carry no colour, height or layer, and KHUAY only marks a stir.
  static const QList<Station> list = {
      {u"LY_CAO"_s, u"Ly thủy tinh"_s, u'Q', 0, V::Glass, 0, 0, K::None},
      {u"TACH"_s, u"Tách nóng"_s, u'W', 0, V::Mug, 0, 0, K::None},
      {u"DA"_s, u"Đá"_s, u'E', 500, V::None, 0xdff1fb, 0.20, K::Ice},
      {u"PHIN"_s, u"Cà phê phin"_s, u'R', 4000, V::None, 0x3b2416, 0.22, K::Liquid},
      {u"ESPRESSO"_s, u"Espresso"_s, u'T', 6000, V::None, 0x4a2a17, 0.16, K::Liquid},
      {u"SUA_DAC"_s, u"Sữa đặc"_s, u'Y', 2500, V::None, 0xf3e3c3, 0.12, K::Liquid},
      {u"SUA_TUOI"_s, u"Sữa tươi"_s, u'U', 3000, V::None, 0xfbf6ec, 0.22, K::Liquid},
      {u"DANH_SUA"_s, u"Đánh sữa nóng"_s, u'I', 5000, V::None, 0xf6eadb, 0.36, K::Foam},
      {u"KEM_MUOI"_s, u"Kem muối"_s, u'O', 4000, V::None, 0xfffaf0, 0.16, K::Foam},
      {u"KEM_TRUNG"_s, u"Kem trứng"_s, u'P', 6000, V::None, 0xf5d77a, 0.30, K::Foam},
      {u"TRA"_s, u"Trà"_s, u'A', 1500, V::None, 0xc98a3c, 0.30, K::Liquid},
      {u"SIRO_DAO"_s, u"Siro đào"_s, u'S', 3000, V::None, 0xf2a46b, 0.10, K::Liquid},
      {u"DAO_MIENG"_s, u"Đào miếng"_s, u'D', 4000, V::None, 0xf7b267, 0.12, K::Fruit},
      {u"KHUAY"_s, u"Khuấy đều"_s, u'F', 0, V::None, 0, 0, K::Stir},
  };
  return list;
}

const QList<Drink>& drinks() {
  // Fields run id, name, price in đồng, steps and tip. Every drink here starts with LY_CAO or
  // TACH, which cupLayers needs to pick a vessel. Step order shapes the drawing: a KHUAY step
  // blends only the liquids added before it, so Nâu đá blends milk and coffee and then adds ice
  // above them.
  static const QList<Drink> list = {
      {u"DEN_DA"_s,
       u"Cà phê đen đá"_s,
       25000,
       {u"LY_CAO"_s, u"PHIN"_s, u"KHUAY"_s, u"DA"_s},
       u"Pha phin xong mới cho đá để cà phê không bị nhạt quá nhanh."_s},
      {u"NAU_DA"_s,
       u"Nâu đá"_s,
       29000,
       {u"LY_CAO"_s, u"SUA_DAC"_s, u"PHIN"_s, u"KHUAY"_s, u"DA"_s},
       u"Sữa đặc cho xuống đáy ly trước, cà phê nhỏ lên trên rồi khuấy tan mới thêm đá."_s},
      {u"BAC_XIU"_s,
       u"Bạc xỉu"_s,
       32000,
       {u"LY_CAO"_s, u"SUA_DAC"_s, u"SUA_TUOI"_s, u"DA"_s, u"PHIN"_s},
       u"Nhiều sữa, ít cà phê; rót cà phê sau cùng để có lớp màu đẹp."_s},
      {u"CA_PHE_MUOI"_s,
       u"Cà phê muối"_s,
       39000,
       {u"LY_CAO"_s, u"SUA_DAC"_s, u"PHIN"_s, u"KHUAY"_s, u"DA"_s, u"KEM_MUOI"_s},
       u"Lớp kem muối phủ trên cùng, khách tự khuấy khi uống."_s},
      {u"CA_PHE_TRUNG"_s,
       u"Cà phê trứng"_s,
       45000,
       {u"TACH"_s, u"PHIN"_s, u"KEM_TRUNG"_s},
       u"Uống nóng: cà phê phin trong tách, phủ kem trứng đánh bông."_s},
      {u"ESPRESSO"_s,
       u"Espresso"_s,
       35000,
       {u"TACH"_s, u"ESPRESSO"_s},
       u"Một shot chiết xuất chuẩn, phục vụ ngay khi còn lớp crema."_s},
      {u"LATTE"_s,
       u"Latte nóng"_s,
       45000,
       {u"TACH"_s, u"ESPRESSO"_s, u"DANH_SUA"_s},
       u"Espresso trước, sữa đánh nóng mịn rót sau."_s},
      {u"TRA_DAO"_s,
       u"Trà đào"_s,
       39000,
       {u"LY_CAO"_s, u"SIRO_DAO"_s, u"TRA"_s, u"KHUAY"_s, u"DA"_s, u"DAO_MIENG"_s},
       u"Siro dưới đáy, trà lên trên, khuấy rồi thêm đá và đào miếng."_s},
  };
  return list;
}

const QList<ShiftDef>& shifts() {
  // Built in a lambda so that TOI's menu can be every drink id, in the order of drinks(). Fields
  // run id, name, description, duration in ms, customer count, patience in ms, menu and the shift
  // that unlocks it. SANG is open from the start, TRUA opens after SANG and TOI after TRUA.
  static const QList<ShiftDef> list = [] {
    QStringList everything;
    for (const Drink& d : drinks())
      everything << d.id;
    return QList<ShiftDef>{
        {u"SANG"_s,
         u"Ca sáng"_s,
         u"Khách thưa, chủ yếu đồ uống quen thuộc mang đi."_s,
         90000,
         6,
         40000,
         {u"DEN_DA"_s, u"NAU_DA"_s, u"BAC_XIU"_s, u"ESPRESSO"_s},
         QString()},
        {u"TRUA"_s,
         u"Ca trưa"_s,
         u"Giờ cao điểm văn phòng: khách đông, chờ ít hơn."_s,
         120000,
         10,
         32000,
         {u"DEN_DA"_s, u"NAU_DA"_s, u"BAC_XIU"_s, u"CA_PHE_MUOI"_s, u"LATTE"_s, u"TRA_DAO"_s},
         u"SANG"_s},
        {u"TOI"_s, u"Tối cuối tuần"_s, u"Đủ món trên menu, khách đến dồn dập."_s, 150000, 15, 28000,
         everything, u"TRUA"_s},
    };
  }();
  return list;
}

// The first station with a matching code wins.
const Station* findStation(QStringView code) {
  for (const Station& s : stations())
    if (s.code == code) return &s;
  return nullptr;
}

const Drink* findDrink(QStringView id) {
  for (const Drink& d : drinks())
    if (d.id == id) return &d;
  return nullptr;
}

const ShiftDef* findShift(QStringView id) {
  for (const ShiftDef& s : shifts())
    if (s.id == id) return &s;
  return nullptr;
}

// Example: Cà phê đen đá's steps cost 0 + 4000 + 0 + 500 = 4500 đồng, against its price of 25000.
int stepsCostVnd(const QStringList& steps) {
  int total = 0;
  for (const QString& code : steps)
    if (const Station* s = findStation(code)) total += s->costVnd;
  return total;
}

// QString::toLower lowers Vietnamese capitals too, so "Đá" becomes "đá".
QString lowerLabel(const QString& label) {
  return label.toLower();
}

}  // namespace brelmora::game
