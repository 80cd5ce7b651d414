// The time as the shop and the daily rewards count it: whole seconds since 1970.
#pragma once

namespace vigil {

struct Device;

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;

// By the device's clock alone.
int TimestampLocal01(const Device& device);
// The last time heard from the server, or else the device's.
int TimeStampLocal(const Device& device);
// From 2038 on the time no longer fits a saved value. Such a time says nothing of how long anything has run.
bool isOffTheScale(int seconds);

}  // namespace vigil
