// The values of StageManager::curStageId.
#pragma once

namespace vigil {

inline constexpr int kHomeMap = 0;
inline constexpr int kLastFieldStage = 30;
inline constexpr int kFairyTownMap = 31;
inline constexpr int kBossLevelMap = 999;

// Stages 1 to 30 count; home, the fairy town and the boss level do not.
constexpr bool isFieldStage(int mapId) { return mapId > kHomeMap && mapId <= kLastFieldStage; }

}  // namespace vigil
