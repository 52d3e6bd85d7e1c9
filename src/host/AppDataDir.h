#pragma once

#include <QString>

namespace brelmora {

// The identifier that names the application's per-user data folder and preference store.
inline constexpr auto kApplicationId = "vn.brelmora.studio-pro";

// Locates the per-user application data folder: the roaming application-data location of the
// operating system user with a sub-folder named after kApplicationId, or a folder given with
// --data-dir. Resolving never creates anything.
class AppDataDir {
 public:
  // The platform location.
  AppDataDir() = default;
  // An explicit folder; an empty text means "the platform location".
  explicit AppDataDir(QString overridePath) : override_(std::move(overridePath)) {}

  // The absolute folder path; throws HostError NO_DATA_DIR when it cannot be determined.
  QString path() const;
  // Whether the folder was given explicitly rather than found on the platform.
  bool isOverridden() const { return !override_.isEmpty(); }

 private:
  QString override_;
};

}  // namespace brelmora
