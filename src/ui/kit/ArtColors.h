#pragma once

#include <QRgb>

namespace brelmora {

// The palette of the barista game's drawings (the café wall, its furniture, the customers), kept
// apart from Theme.h so that the many widgets using the theme do not depend on it.
namespace artColors {
inline constexpr QRgb kBrick = 0xc9774f;
inline constexpr QRgb kBrickDark = 0xa85c3b;
inline constexpr QRgb kMortar = 0xe8c9a8;
inline constexpr QRgb kWood = 0x8a5a3b;
inline constexpr QRgb kWoodLight = 0xb07b52;
inline constexpr QRgb kLampGlow = 0xffe2a1;
inline constexpr QRgb kLamp = 0x2f3b34;
inline constexpr QRgb kLeaf = 0x5f8f5a;
inline constexpr QRgb kLeafDark = 0x3f6a3d;
inline constexpr QRgb kPot = 0xd9a066;
inline constexpr QRgb kBoard = 0x2c3a33;
inline constexpr QRgb kChalk = 0xf4efe4;
inline constexpr QRgb kGlass = 0x9bb7c4;
inline constexpr QRgb kMug = 0xf4ede2;
inline constexpr QRgb kSteam = 0xbfb6a8;
inline constexpr QRgb kStar = 0xe8a72b;
inline constexpr QRgb kTimerRed = 0xd0523c;
inline constexpr QRgb kTimerAmber = 0xe8a72b;
inline constexpr QRgb kTimerGreen = 0x5c9a5f;
inline constexpr QRgb kSkin[3] = {0xf1c9a5, 0xd9a47a, 0xb27a52};
inline constexpr QRgb kShirt[6] = {0x4f7a5e, 0xd0735a, 0x4c6f9c, 0xe0b24a, 0x8a6aa8, 0x3f8f8a};
inline constexpr QRgb kHair[3] = {0x2a1d17, 0x5a3a24, 0x1d1d22};
}  // namespace artColors

}  // namespace brelmora
